#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "support/FakePlatform.h"

namespace melvarin::testing {

// The largest draw the generator gives.
constexpr double kTopDraw = 1.0 - 1.0 / (1 << 24);

// Queues the draws that make one Shuffle(lo, hi) leave each wanted value at its pool place
// (place, value) and every other number where it started: each step exchanges its place
// with the place now holding the wanted value, or with itself.
inline void queuePlacing(ScriptedRandom& random, int lo, int hi,
                         const std::vector<std::pair<int, int>>& wanted) {
    std::vector<int> pool(hi - lo + 1);
    for (int q = 0; q < int(pool.size()); ++q) pool[q] = lo + q;
    for (int q = 0; q < int(pool.size()); ++q) {
        int j = q;
        for (auto [place, value] : wanted)
            if (place == q) j = int(std::find(pool.begin(), pool.end(), value) - pool.begin());
        std::swap(pool[q], pool[j]);
        const double r = hi == lo ? 0.0 : double(j) / double(hi - lo);
        random.queue(std::min(r, kTopDraw));
    }
}

}  // namespace melvarin::testing
