/*
 * Checks MonopolyMove::Plan against a table of start node, throw and ring size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "minigames/monopoly/MonopolyMove.h"

namespace {

TEST(MonopolyMoveTest, AThrowLandsAroundTheRingAndCountsEachPassOfTheStart) {
    // Node 3 plus a throw of 6 makes 9, which on a ring of 4 is two laps and a landing on node 1.
    // Ending exactly on the start counts as a pass too, as 18 plus 2 does on 20.
    const struct {
        int node, result, nodes, landing, laps;
        std::vector<int> path;
    } cases[] = {
        {18, 2, 20, 0, 1, {19, 0}},   {18, 1, 20, 19, 0, {19}},  {3, 6, 4, 1, 2, {0, 1, 2, 3, 0, 1}},
        {5, 0, 24, 5, 0, {}},         {30, 2, 24, 2, 0, {1, 2}},  // a saved node outside the ring reads as node 0
        {-1, 3, 24, 3, 0, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        const MonopolyMove move = MonopolyMove::Plan(c.node, c.result, c.nodes);
        EXPECT_EQ(move.landing, c.landing) << c.node << "+" << c.result;
        EXPECT_EQ(move.laps, c.laps) << c.node << "+" << c.result;
        EXPECT_EQ(move.path, c.path) << c.node << "+" << c.result;
    }
}

}  // namespace
