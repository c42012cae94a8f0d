#pragma once

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"
#include "support/FakePlatform.h"

namespace melvarin::testing {

// The generator's number (a multiple of 2^-24 below 1) nearest to `fraction`.
inline double draw(double fraction) {
    const double steps = std::ldexp(1.0, 24);
    return std::min(std::round(fraction * steps), steps - 1) / steps;
}
// The largest number the generator gives.
inline const double kTopDraw = draw(1.0);

// Queues the draws that make a shuffle of lo..hi leave every number in its place except
// that pool position `position` fetches `value`.
inline void queueShuffleBringing(ScriptedRandom& random, int lo, int hi, int position, int value) {
    for (int i = lo; i <= hi; ++i) {
        const int j = i == lo + position ? value : i;
        random.queue(draw(double(j - lo) / (hi - lo)));
    }
}

// What a question kind's frame needs of its window, with the draws given by the test.
struct KindHarness {
    QWidget top;
    ScriptedRandom random;
    ShufflePool pool;
    QuestionContext context{random, pool, &top};
};

}  // namespace melvarin::testing
