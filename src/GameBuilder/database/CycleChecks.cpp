/*
 * Gathers the loaded assets into three directed graphs and reports the circles found in each
 * through the content check. Every relation gets its own graph, so a path that mixes, say, boxes
 * and requirements is not counted as a circle. A graph is filled with Add first and then walked
 * depth first by Report, which writes out the path that closes.
 */
#include "GameBuilder/database/CycleChecks.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <vector>

#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/stats/GameStat.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"

namespace {

// Edges between assets of one kind of relation; a circle would make whatever follows them run for ever.
class Graph {
public:
    void Add(const Asset* from, const Asset* to) {
        // An edge with a missing end is dropped here, so callers may pass optional references
        // unchecked.
        if (from && to) edges[from].push_back(to);
    }

    // Reports each circle once, on the asset where it was found to close.
    void Report(ContentCheck& check, std::string_view relation) const {
        // An asset not met yet reads as 0, because the map's operator[] inserts a zero.
        std::map<const Asset*, int> state;  // 1 on the path being walked, 2 done.
        std::vector<const Asset*> path;
        const std::function<void(const Asset*)> walk = [&](const Asset* node) {
            state[node] = 1;
            path.push_back(node);
            // An asset that is only pointed at has no entry among the edges, so it ends the walk
            // here.
            if (const auto out = edges.find(node); out != edges.end()) {
                for (const Asset* next : out->second) {
                    if (state[next] == 1) {
                        std::string circle;
                        // The circle starts where the asset was first met, not where the walk
                        // began. With edges A to B, B to C and C to B, the path is A, B, C; the
                        // message reads "B" > "C" > "B" and the error lies on B.
                        for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) {
                            circle += fmt::format("\"{}\" > ", (*at)->Path());
                        }
                        check.Error(*next, {},
                                    fmt::format("{} go round in a circle: {}\"{}\"", relation, circle, next->Path()));
                    } else if (state[next] == 0) {
                        walk(next);
                    }
                }
            }
            path.pop_back();
            // Marked done only after its edges are followed. A second route to it is then skipped,
            // so two assets that share a requirement make no circle.
            state[node] = 2;
        };
        // Starts from every asset that has an edge, since the graph may fall into separate parts.
        for (const auto& [node, _] : edges) {
            if (state[node] == 0) walk(node);
        }
    }

private:
    std::map<const Asset*, std::vector<const Asset*>> edges;
};

}  // namespace

void CheckForCycles(ContentCheck& check) {
    const std::vector<Asset*> all = Assets::Loaded();

    // A stat's change resets the stats that take it as a bonus, and a product's sale stat resets its upgrade stat.
    Graph stats;
    for (const GameStat* stat : Assets::OfClass<GameStat>(all)) {
        for (const GameStat::StatBonusData& row : stat->StatBonuses) stats.Add(row.Stat, stat);
    }
    for (const GameHair* hair : Assets::OfClass<GameHair>(all))
        stats.Add(hair->HairProduce.Stat, hair->HairUpgrade.Stat);
    stats.Report(check, "stat bonuses and products");

    Graph requirements;
    for (const GameBlock* block : Assets::OfClass<GameBlock>(all)) {
        if (block->UseOpenRequirement) requirements.Add(block, block->OpenRequirementBlock);
        if (block->UseOpenRequirementOpenArea && block->OpenRequirementOpenArea) {
            // The open area is no node itself; the edge goes straight to the block it requires, so
            // the message names blocks only.
            requirements.Add(block, block->OpenRequirementOpenArea->RequirementBlock);
        }
    }
    for (const GameRoomDecoration* decoration : Assets::OfClass<GameRoomDecoration>(all)) {
        if (decoration->UseUnlockRequirement) requirements.Add(decoration, decoration->UnlockRequirement.Decoration);
    }
    requirements.Report(check, "requirements");

    Graph boxes;
    for (const GameItem* item : Assets::OfClass<GameItem>(all)) {
        if (item->Type != GameItem::ItemType::Box || !item->BoxRewardTable) continue;
        for (const GameRewardTable::RewardItemData& row : item->BoxRewardTable->Rewards) {
            // Only boxes can lead further, so other rewards are left out.
            if (row.Item && row.Item->Type == GameItem::ItemType::Box) boxes.Add(item, row.Item);
        }
    }
    boxes.Report(check, "boxes in boxes");
}
