#include "skilltests/first_half/SignedNumberQuestions.h"

#include <cmath>

#include "data/NumericText.h"
#include "skilltests/frame/FractionValue.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

namespace {

// q(2) to q(10): a fresh arrangement of 2 to 10, read by position.
struct Permutation {
    const ShufflePool& pool;
    int operator()(int k) const { return pool.at(k - 2); }
};

}  // namespace

SignedOperationsQuestion generateSignedOperations(Random& random, ShufflePool& pool) {
    pool.shuffle(2, 10, random);
    const Permutation q{pool};
    // Each dividend is made as divisor times quotient, so every quotient is whole.
    const int rows[8][3] = {
        {q(2), q(3), q(2) + q(3)},  {q(4), q(5), q(5) - q(4)},    {q(6), q(7), q(6) - q(7)},
        {q(8), q(9), -q(8) - q(9)}, {q(10), q(7), q(10) * q(7)},  {q(2), q(8), -(q(2) * q(8))},
        {q(9) * q(4), q(9), q(4)},  {q(10) * q(6), q(6), -q(10)},
    };
    SignedOperationsQuestion result;
    for (int r = 0; r < 8; ++r) {
        result.first[r] = rows[r][0];
        result.second[r] = rows[r][1];
        result.keys << numberText(rows[r][2]);
    }
    return result;
}

Verdict judgeSignedOperations(const SignedOperationsQuestion& question, const QStringList& typed) {
    return verdictOf(typed, question.keys);
}

SlopeInterceptQuestion generateSlopeIntercept(Random& random, ShufflePool& pool) {
    pool.shuffle(2, 10, random);
    const Permutation q{pool};
    const int rise = -(q(3) + q(5));
    const int run = q(2) + q(4);
    const double slope = double(q(3) + q(5)) / -double(q(2) + q(4));
    const double intercept = q(3) + slope * q(2);
    return {{q(2), q(3), q(4), q(5)}, rise, run, numberText(slope), numberText(intercept)};
}

double roundToHundredths(double x) {
    if (!std::isfinite(x)) return x;
    return std::round(x * 100.0) / 100.0;
}

namespace {

bool fractionMatches(const QString& numeratorText, const QString& denominatorText,
                     const QString& key) {
    const double numerator = numericValue(numeratorText);
    double denominator = numericValue(denominatorText);
    // A number too large for a double is no answer at all, whatever it is divided by.
    if (!std::isfinite(numerator) || !std::isfinite(denominator)) return false;
    if (denominator == 0) denominator = 1;
    // NaN or infinity never equals the finite key.
    return roundToHundredths(numerator / denominator) == roundToHundredths(numericValue(key));
}

// Two decimals would let another simple fraction pass for the slope (-15/11 for -19/14):
// typed as two whole numbers, the slope must be the very fraction.
bool slopeMatches(const SlopeInterceptQuestion& question, const QString& numeratorText,
                  const QString& denominatorText) {
    const auto numerator = typedWhole(numeratorText);
    const auto denominator = typedWhole(denominatorText);
    if (!numerator || !denominator)
        return fractionMatches(numeratorText, denominatorText, question.slopeKey);
    return sameFraction(*numerator, *denominator == 0 ? 1 : *denominator, question.slopeNumerator,
                        question.slopeDenominator);
}

}  // namespace

Verdict judgeSlopeIntercept(const SlopeInterceptQuestion& question, const QStringList& typed) {
    const bool right = slopeMatches(question, typed.value(0), typed.value(1)) &&
                       fractionMatches(typed.value(2), typed.value(3), question.interceptKey);
    return verdictOf(right);
}

}  // namespace melvarin
