#pragma once

#include <QString>
#include <optional>

namespace melvarin {

// Fractions typed as a numerator box over a denominator box, judged by their value: a
// fraction is right when it is exactly the right number, however it is written (reduced or
// not, or with a decimal in a box). Nothing here is compared within a tolerance.

// A fraction kept exactly, as two whole numbers.
struct Rational {
    long long numerator = 0;
    long long denominator = 1;
};

// Exact arithmetic on fractions of small terms (question numbers), unreduced: the results are
// the fractions as a pupil works them out, a/b + c/d being (a d + c b) / (b d).
Rational times(Rational a, Rational b);
Rational dividedBy(Rational a, Rational b);
Rational plus(Rational a, Rational b);
Rational minus(Rational a, Rational b);
// Whether a is smaller than b, both with positive denominators.
bool lessThan(Rational a, Rational b);

// The number a text holds, read exactly as exactNumber reads it, as a fraction in lowest
// terms (a decimal is a fraction over a power of ten: 0.25 is 1/4). None for a text that
// holds no number, and none for a number of more than 18 digits, which 64-bit integers
// cannot be trusted with: such a number is no answer, and equals nothing.
std::optional<Rational> typedRational(const QString& text);

// The whole number a typed text holds exactly; none when it is no whole number (12.5 or
// 12.00000000000000001) or too large for typedRational.
std::optional<long long> typedWhole(const QString& text);

// Whether n/d and keyN/keyD are the same number: cross-multiplied exactly, in integers wide
// enough for any two typed wholes. A zero denominator is no fraction and equals nothing.
bool sameFraction(long long n, long long d, long long keyN, long long keyD);

// Whether the fraction typed as `numerator` over `denominator` is exactly the key fraction
// `keyNumerator` over `keyDenominator` (texts of whole numbers). A box without a number
// reads as 0; a zero denominator or a number too large for the integers makes no fraction
// and equals nothing.
bool typedFractionIs(const QString& numerator, const QString& denominator,
                     const QString& keyNumerator, const QString& keyDenominator);

}  // namespace melvarin
