/*
 * Places an opening area's break points and the plots of its unowned blocks, all from one
 * subscription to GameArea::OnAreaOpening.
 */
#include "world/areas/AreaOpening.h"

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "core/events/StandingListener.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/areas/BlockSite.h"
#include "world/people/BreakPoint.h"

namespace {

void PlaceOpened(const GameArea& area) {
    for (const GameAreaBreakPoint& row : area.BreakPoints) {
        Object::Create("BreakPoint").Add<BreakPoint>().Init(*row.BreakPoint);
    }
    for (const GameAreaBlockSite& row : area.BlockSites) {
        // A plot leaves when OnBlockAdded is raised, so one made for a block already owned could
        // stay.
        if (row.TargetBlock->HasEntry()) continue;
        if (BlockSite* site = row.Prefab->Instantiate().Get<BlockSite>()) site->Init(row);
    }
}

}  // namespace

void ListenToAreaOpenings() {
    GameArea::OnAreaOpening.Subscribe(&StandingListener::Get(), [](const GameArea& area) { PlaceOpened(area); });
}
