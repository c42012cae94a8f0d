#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

class Random;
class ShufflePool;

// Eight computations with signed whole numbers: two each of +, -, x and ÷, in that order.
// The signs belong to the rows; only the numbers are drawn.
struct SignedOperationsQuestion {
    std::array<int, 8> first{};   // first number of each row, without its sign
    std::array<int, 8> second{};  // second number of each row
    QStringList keys;             // the eight results
};
SignedOperationsQuestion generateSignedOperations(Random& random, ShufflePool& pool);
Verdict judgeSignedOperations(const SignedOperationsQuestion& question, const QStringList& typed);

// The slope and the intercept of the line through (-q2, q3) and (q4, -q5).
struct SlopeInterceptQuestion {
    std::array<int, 4> coordinates{};  // q2, q3, q4, q5 as shown, without their signs
    // The slope exactly, -(q3 + q5) / (q2 + q4), and as a number text.
    int slopeNumerator = 0;
    int slopeDenominator = 1;
    QString slopeKey;
    QString interceptKey;
};
SlopeInterceptQuestion generateSlopeIntercept(Random& random, ShufflePool& pool);
// `typed`: slope numerator and denominator, then intercept numerator and denominator.
// Each answer is the numerator over the denominator (an empty or zero denominator is 1).
// A slope typed as two whole numbers is right only when it is the slope exactly; a slope
// with a decimal typed, and the intercept, are compared with their keys to two decimals.
Verdict judgeSlopeIntercept(const SlopeInterceptQuestion& question, const QStringList& typed);

// Rounds to two decimals, halves away from zero.
double roundToHundredths(double x);

}  // namespace melvarin
