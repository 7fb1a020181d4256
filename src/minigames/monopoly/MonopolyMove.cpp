/*
 * Reduces a throw to ring arithmetic: from node 22 of 24, a 5 lands on 27 % 24 = 3 with 27 / 24 =
 * 1 lap.
 */
#include "minigames/monopoly/MonopolyMove.h"

MonopolyMove MonopolyMove::Plan(int node, int result, int nodeCount) {
    MonopolyMove move;
    if (nodeCount <= 0) return move;
    move.from = node >= 0 && node < nodeCount ? node : 0;
    const int steps = result > 0 ? result : 0;
    move.landing = (move.from + steps) % nodeCount;
    move.laps = (move.from + steps) / nodeCount;
    for (int step = 1; step <= steps; ++step) move.path.push_back((move.from + step) % nodeCount);
    return move;
}
