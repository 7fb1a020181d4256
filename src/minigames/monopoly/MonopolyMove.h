#pragma once

#include <vector>

// Where a throw takes the pawn on a ring of nodes: the nodes it steps on, in order, the one it lands on and how many
// times it passes or lands on node 0. A saved node outside the ring counts as node 0.
struct MonopolyMove {
    int from = 0;
    int landing = 0;
    int laps = 0;
    std::vector<int> path;

    static MonopolyMove Plan(int node, int result, int nodeCount);
};
