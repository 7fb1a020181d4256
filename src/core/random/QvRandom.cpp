/*
 * Turns percentages into whole weights for QvIntRandom, while QvSimpleRandom compares a single
 * draw with its percentage directly.
 */
#include "core/random/QvRandom.h"

#include <cmath>

#include "engine/base/Random.h"

namespace {

constexpr float certain = 100;
constexpr float stepsPerPercent = 1000;

std::vector<int> WeightsOf(const std::vector<float>& percents) {
    std::vector<int> weights;
    // The weights count in thousandths of a percent, so 12.5 becomes 12500.
    for (float percent : percents) weights.push_back(static_cast<int>(std::floor(percent * stepsPerPercent)));
    return weights;
}

}  // namespace

// Above 100 the second share turns negative, which the picker counts as 0, so index 0 is certain.
QvRandom::QvRandom(float percent) : QvRandom(std::vector{percent, certain - percent}) {}

QvRandom::QvRandom(const std::vector<float>& percents) : picker(WeightsOf(percents)) {}

void QvRandom::DebugPickIndex(int count) const {
    for (int i = 0; i < count; ++i) PickIndex();
}

bool QvSimpleRandom::Pick() const {
    return Random::Range(0.0f, certain) < percent;
}

void QvSimpleRandom::DebugPick(int count) const {
    for (int i = 0; i < count; ++i) Pick();
}
