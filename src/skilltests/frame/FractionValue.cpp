#include "skilltests/frame/FractionValue.h"

#include <limits>
#include <numeric>

#include "data/NumericText.h"

namespace melvarin {

namespace {

// Every number of 18 digits, and 10^18, fits a 64-bit integer.
constexpr int kMostDigits = 18;

using Wide = __int128;

Wide magnitude(Wide v) {
    return v < 0 ? -v : v;
}

Wide greatestCommonDivisor(Wide a, Wide b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// a/b (b not 0) and c/d (d not 0) as the same number. The terms of a/b may be products of two
// 64-bit numbers: they are brought to lowest terms first, and when they still do not fit 64
// bits a/b cannot be c/d, whose lowest terms do. Then each cross product is two 64-bit
// factors, exact in 128 bits.
bool sameWide(Wide a, Wide b, long long c, long long d) {
    const Wide g = greatestCommonDivisor(a, b);
    a /= g;
    b /= g;
    constexpr Wide kLargest = std::numeric_limits<long long>::max();
    if (magnitude(a) > kLargest || magnitude(b) > kLargest) return false;
    return a * d == Wide(c) * b;
}

}  // namespace

Rational times(Rational a, Rational b) {
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}

Rational dividedBy(Rational a, Rational b) {
    return {a.numerator * b.denominator, a.denominator * b.numerator};
}

Rational plus(Rational a, Rational b) {
    return {a.numerator * b.denominator + b.numerator * a.denominator,
            a.denominator * b.denominator};
}

Rational minus(Rational a, Rational b) {
    return plus(a, {-b.numerator, b.denominator});
}

bool lessThan(Rational a, Rational b) {
    return Wide(a.numerator) * b.denominator < Wide(b.numerator) * a.denominator;
}

std::optional<Rational> typedRational(const QString& text) {
    if (!holdsNumber(text)) return std::nullopt;
    const ExactNumber exact = exactNumber(text);
    if (exact.digits.size() > kMostDigits || exact.decimals > kMostDigits) return std::nullopt;
    long long numerator = exact.digits.isEmpty() ? 0 : exact.digits.toLongLong();
    long long denominator = 1;
    for (int i = 0; i < exact.decimals; ++i) denominator *= 10;
    const long long g = std::gcd(numerator, denominator);
    numerator /= g;
    denominator /= g;
    return Rational{exact.negative ? -numerator : numerator, denominator};
}

std::optional<long long> typedWhole(const QString& text) {
    const auto value = typedRational(text);
    if (!value || value->denominator != 1) return std::nullopt;
    return value->numerator;
}

bool sameFraction(long long n, long long d, long long keyN, long long keyD) {
    if (d == 0 || keyD == 0) return false;
    // Two 64-bit factors never overflow 128 bits.
    return Wide(n) * keyD == Wide(keyN) * d;
}

bool typedFractionIs(const QString& numerator, const QString& denominator,
                     const QString& keyNumerator, const QString& keyDenominator) {
    // A box without a number reads as 0, as every answer box does.
    const auto read = [](const QString& text) -> std::optional<Rational> {
        return holdsNumber(text) ? typedRational(text) : Rational{};
    };
    const auto n = read(numerator), d = read(denominator);
    const auto keyN = typedWhole(keyNumerator), keyD = typedWhole(keyDenominator);
    if (!n || !d || !keyN || !keyD || d->numerator == 0 || *keyD == 0) return false;
    // (n.num / n.den) / (d.num / d.den) = (n.num * d.den) / (n.den * d.num).
    return sameWide(Wide(n->numerator) * d->denominator, Wide(n->denominator) * d->numerator, *keyN,
                    *keyD);
}

}  // namespace melvarin
