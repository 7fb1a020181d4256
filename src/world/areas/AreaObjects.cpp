// The objects that an area puts into the town.

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameBreakPoint.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "engine/assets/Schema.h"
#include "world/areas/BlockSite.h"
#include "world/areas/OpenAreaRoot.h"
#include "world/people/BreakPoint.h"

void OpenAreaRoot::Describe(Schema<OpenAreaRoot>&) {}

void OpenAreaRoot::Init(GameOpenArea& newOpenArea, bool) {
    openArea = &newOpenArea;
}

void BlockSite::Describe(Schema<BlockSite>&) {}

void BlockSite::Init(const GameAreaBlockSite& newSite) {
    site = &newSite;
}

void BreakPoint::Describe(Schema<BreakPoint>&) {}

void BreakPoint::Init(GameBreakPoint& breakPoint) {
    definition = &breakPoint;
}
