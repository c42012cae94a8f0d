/*
 * Keeps one shared Random behind random(), which setRandom() must fill before first use;
 * ClockRandom steps a 64-bit state on each draw and stirs values into it.
 */
#include "platform/Random.h"

#include <QDateTime>

#include "platform/Platform.h"

namespace melvarin {

namespace {
Random* g_random = nullptr;

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

Random& random() {
    Q_ASSERT(g_random);
    return *g_random;
}
void setRandom(Random* r) {
    g_random = r;
}

ClockRandom::ClockRandom(std::uint64_t seed) : state_(seed) {}

double ClockRandom::next() {
    // The shift keeps the top 24 of 64 bits, at most 16777215, so dividing by 16777216 stays below
    // 1.
    return double(splitmix(state_) >> 40) / double(1u << 24);
}

void ClockRandom::reseed() {
    mix(std::uint64_t(QDateTime::currentMSecsSinceEpoch()));
}

void ClockRandom::mix(std::uint64_t value) {
    state_ ^= value * 0xD6E8FEB86659FD93ull;
    splitmix(state_);
}

}  // namespace melvarin
