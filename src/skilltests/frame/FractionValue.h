#pragma once

#include <QString>
#include <optional>

namespace melvarin {

// Fractions typed as a numerator box over a denominator box, judged by their value: a
// fraction is right when it is the right number, however it is written (reduced or not).

// The whole number a typed text holds, read as numericValue reads it, when it is whole and
// small enough for exact integer arithmetic (at most 2^53 either way); none otherwise, and
// none for a text that holds no number at all.
std::optional<long long> typedWhole(const QString& text);

// Whether n/d and keyN/keyD are the same number: cross-multiplied exactly, in integers wide
// enough for any two typed wholes. A zero denominator is no fraction and equals nothing.
bool sameFraction(long long n, long long d, long long keyN, long long keyD);

// Whether two values are the same number as far as a typed answer can tell: their number
// texts agree, or they agree to a relative 1e-12 (a value of 15 digits can differ in its
// last digit from the text of the very same fraction typed by the pupil).
bool sameValue(double value, double expected);

// Whether the fraction typed as `numerator` over `denominator` has the value of the key
// fraction `keyNumerator` over `keyDenominator` (texts of whole numbers): two typed wholes
// are cross-multiplied exactly; anything else (a decimal typed) is compared by sameValue.
bool typedFractionIs(const QString& numerator, const QString& denominator,
                     const QString& keyNumerator, const QString& keyDenominator);

}  // namespace melvarin
