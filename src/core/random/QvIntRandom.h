#pragma once

#include <vector>

namespace Palvex::Util {

// Picks an index with a chance in proportion to its weight.
class QvIntRandom {
public:
    QvIntRandom() = default;
    // A weight of 0 or less is never picked.
    explicit QvIntRandom(const std::vector<int>& weights);

    // Throws if no weight is positive.
    int PickIndex() const;

private:
    std::vector<int> runningTotals;
};

}  // namespace Palvex::Util

using Palvex::Util::QvIntRandom;
