/*
 * Draws a weighted index by looking up a random number in the running totals of the weights.
 */
#include "core/random/QvIntRandom.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Random.h"

QvIntRandom::QvIntRandom(const std::vector<int>& weights) {
    int total = 0;
    // Weights 2, 0, 3 give the totals 2, 2, 5.
    for (int weight : weights) runningTotals.push_back(total += std::max(weight, 0));
}

int QvIntRandom::PickIndex() const {
    if (runningTotals.empty() || runningTotals.back() == 0) throw std::logic_error("no weight is positive");
    const int draw = Random::Range(0, runningTotals.back());
    // Finds the first total above the draw: with totals 2, 2, 5 a draw of 1 gives index 0 and a
    // draw of 2 gives index 2.
    return static_cast<int>(std::ranges::upper_bound(runningTotals, draw) - runningTotals.begin());
}
