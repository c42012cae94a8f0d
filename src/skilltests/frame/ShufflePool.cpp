/*
 * Keeps a shuffled permutation of the whole numbers lo..hi for kinds to read by position, plus two
 * rounding helpers. at falls back to lo_ outside the pool, and take reads relative to
 * shuffleIndex.
 */
#include "skilltests/frame/ShufflePool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Random.h"

namespace melvarin {

void ShufflePool::shuffle(int lo, int hi, Random& random) {
    if (bounds_ == ShuffleBounds::Short) {
        lo = std::clamp(lo, -32768, 32767);
        hi = std::clamp(hi, -32768, 32767);
    }
    lo_ = lo;
    hi_ = hi;
    values_.resize(hi - lo + 1);
    for (int i = lo; i <= hi; ++i) values_[i - lo] = i;
    random.reseed();
    for (int i = lo; i <= hi; ++i) {
        const double r = random.next();
        // r has 24 bits, so the product is exact for every span up to 29 bits, the
        // millions included.
        const int j = int(std::nearbyint(r * (double(hi) - double(lo)) + double(lo)));
        std::swap(values_[i - lo], values_[j - lo]);
    }
}

int ShufflePool::at(int q) const {
    if (q < 0 || q >= int(values_.size())) return lo_;
    return values_[q];
}

int ShufflePool::take(int offset) const {
    return at(shuffleIndex + offset);
}

int drawWhole(Random& random, double scale, double offset) {
    // Example: r 0.5, scale 6 and offset 1 give floor(4) = 4.
    return int(std::floor(random.next() * scale + offset));
}

double roundHalfUp(double x, int d) {
    const double p = std::pow(10.0, d);
    // Halves go toward positive: -1.25 with d 1 gives floor(-12) / 10 = -1.2.
    return std::floor(x * p + 0.5) / p;
}

}  // namespace melvarin
