#pragma once

#include <utility>
#include <vector>

#include "support/FakePlatform.h"

namespace melvarin::testing {

// The draws that make a pool lo..hi start with `prefix`: each exchange of the shuffle
// brings the next wanted number into place, the later ones exchange a number with itself.
inline void queueShuffle(ScriptedRandom& random, int lo, int hi, const std::vector<int>& prefix) {
    std::vector<int> pool;
    for (int v = lo; v <= hi; ++v) pool.push_back(v);
    for (int q = 0; q < int(pool.size()); ++q) {
        int j = q;
        if (q < int(prefix.size()))
            for (int k = q; k < int(pool.size()); ++k)
                if (pool[k] == prefix[q]) j = k;
        std::swap(pool[q], pool[j]);
        random.queue(hi == lo ? 0.0 : double(j) / double(hi - lo));
    }
}

// The draw that makes the whole part of r × 7 + offset come out as `value`.
inline double drawOfSeven(int value, int offset) {
    return (value - offset + 0.5) / 7.0;
}

// The largest draw the generator can give.
constexpr double kTopDraw = 1.0 - 1.0 / 16777216.0;

}  // namespace melvarin::testing
