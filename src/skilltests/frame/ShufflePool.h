#pragma once

#include <vector>

namespace melvarin {

class Random;

// How wide the bounds of a window's shuffle are: most windows shuffle on 16-bit bounds;
// the grade-2 to grade-4 windows on 32-bit ones, for pools of up to millions of numbers.
enum class ShuffleBounds { Short, Long };

// A test window's pool of shuffled whole numbers, from which a question takes distinct
// values one after another.
class ShufflePool {
public:
    explicit ShufflePool(ShuffleBounds bounds = ShuffleBounds::Short) : bounds_(bounds) {}

    // Replaces the pool by lo..hi in a random order and reseeds the generator. Each
    // position i in turn is exchanged with j = r * (hi - lo) + lo, rounded half to even.
    // Bounds beyond the pool's width hold at its limits, as a 16-bit field does.
    void shuffle(int lo, int hi, Random& random);

    // The number at position `shuffleIndex + offset` of the pool. A position outside the
    // pool gives lo, so a caller's slip can never read past the end.
    int take(int offset = 0) const;
    // The number at pool position q (0-based from lo).
    int at(int q) const;

    int lo() const { return lo_; }
    int hi() const { return hi_; }
    int size() const { return int(values_.size()); }

    int shuffleIndex = 0;

    ShuffleBounds bounds() const { return bounds_; }

private:
    ShuffleBounds bounds_;
    int lo_ = 0;
    int hi_ = -1;
    std::vector<int> values_;
};

// The whole part of r * scale + offset for the generator's next r, computed in double so
// that the largest r stays inside the range.
int drawWhole(Random& random, double scale, double offset);

// Rounds half up to d decimals (negative d: tens, hundreds, ...).
double roundHalfUp(double x, int d);

}  // namespace melvarin
