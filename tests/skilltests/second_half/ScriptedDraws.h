#pragma once

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"
#include "support/FakePlatform.h"
#include "support/PoolDraws.h"

namespace melvarin::testing {

// The draws that make a pool lo..hi start with `prefix`.
inline void queueShuffle(ScriptedRandom& random, int lo, int hi, const std::vector<int>& prefix) {
    std::vector<std::pair<int, int>> wanted;
    for (int q = 0; q < int(prefix.size()); ++q) wanted.emplace_back(q, prefix[q]);
    queuePlacing(random, lo, hi, wanted);
}

// The draws that make a shuffle of lo..hi leave every number in its place except that
// pool position `position` fetches `value`.
inline void queueShuffleBringing(ScriptedRandom& random, int lo, int hi, int position, int value) {
    queuePlacing(random, lo, hi, {{position, value}});
}

// The draw that makes the whole part of r × 7 + offset come out as `value`.
inline double drawOfSeven(int value, int offset) {
    return (value - offset + 0.5) / 7.0;
}

// The generator's number (a multiple of 2^-24 below 1) nearest to `fraction`.
inline double draw(double fraction) {
    return std::min(std::round(fraction * 16777216.0) / 16777216.0, kTopDraw);
}

// The draws that give a decimal in words its whole part and its decimal digits.
inline double wholeDraw(int whole) {
    return draw((whole - 0.5) / 99);
}
inline double decimalsDraw(int decimals) {
    return draw((decimals - 0.5) / 998);
}
// The draw that gives (r * 999999 + 10000) / 1000 = `value` to three decimals.
inline double sumDraw(double value) {
    return draw((value * 1000 - 10000) / 999999);
}

// What a question kind's frame needs of its window, with the draws given by the test.
struct KindHarness {
    QWidget top;
    ScriptedRandom random;
    ShufflePool pool;
    QuestionContext context{random, pool, &top};
};

}  // namespace melvarin::testing
