#include "skilltests/frame/ShufflePool.h"

#include <cmath>
#include <utility>

#include "platform/Random.h"

namespace melvarin {

void ShufflePool::shuffle(int lo, int hi, Random& random) {
    lo_ = lo;
    hi_ = hi;
    values_.resize(hi - lo + 1);
    for (int i = lo; i <= hi; ++i) values_[i - lo] = i;
    random.reseed();
    for (int i = lo; i <= hi; ++i) {
        const double r = random.next();
        // Exact in double: r has 24 bits, hi - lo at most 16.
        const int j = int(std::nearbyint(r * double(hi - lo) + double(lo)));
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
    return int(std::floor(random.next() * scale + offset));
}

double roundHalfUp(double x, int d) {
    const double p = std::pow(10.0, d);
    return std::floor(x * p + 0.5) / p;
}

}  // namespace melvarin
