#include "skilltests/frame/FractionValue.h"

#include <algorithm>
#include <cmath>

#include "data/NumericText.h"

namespace melvarin {

namespace {
// Every whole number up to this size is exact in a double.
constexpr double kExactLimit = 9007199254740992.0;  // 2^53
}  // namespace

std::optional<long long> typedWhole(const QString& text) {
    if (!holdsNumber(text)) return std::nullopt;
    const double value = numericValue(text);
    if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) > kExactLimit)
        return std::nullopt;
    return static_cast<long long>(value);
}

bool sameFraction(long long n, long long d, long long keyN, long long keyD) {
    if (d == 0 || keyD == 0) return false;
    // Two 64-bit factors never overflow 128 bits.
    return static_cast<__int128>(n) * keyD == static_cast<__int128>(keyN) * d;
}

bool sameValue(double value, double expected) {
    if (numberText(value) == numberText(expected)) return true;
    if (!std::isfinite(value) || !std::isfinite(expected)) return false;
    return std::fabs(value - expected) <= 1e-12 * std::max(std::fabs(value), std::fabs(expected));
}

bool typedFractionIs(const QString& numerator, const QString& denominator,
                     const QString& keyNumerator, const QString& keyDenominator) {
    const auto n = typedWhole(numerator), d = typedWhole(denominator);
    const auto keyN = typedWhole(keyNumerator), keyD = typedWhole(keyDenominator);
    if (n && d && keyN && keyD) return sameFraction(*n, *d, *keyN, *keyD);
    const double d0 = numericValue(denominator), keyD0 = numericValue(keyDenominator);
    if (d0 == 0 || keyD0 == 0) return false;
    return sameValue(numericValue(numerator) / d0, numericValue(keyNumerator) / keyD0);
}

}  // namespace melvarin
