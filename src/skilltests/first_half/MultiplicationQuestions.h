#pragma once

#include <QString>
#include <QStringList>

namespace melvarin {

class Random;
class ShufflePool;

// The questions of whole-number multiplication and division, apart from their frames:
// each is drawn from the random source and the window's pool and keeps what it expects.

// One of three fixed expressions to work out with the properties of multiplication.
struct MultiplicationPropertiesQuestion {
    // The four expressions of the frame with their results; only the first three are asked.
    static constexpr int kExpressions = 4;
    static const QString& caption(int i);
    static int result(int i);

    int shown = 0;  // 0, 1 or 2

    static MultiplicationPropertiesQuestion generate(Random& random);
    bool isRight(const QString& typed) const;
};

// A three-digit number times another, different one.
struct LongMultiplicationQuestion {
    int first = 0;
    int second = 0;

    static LongMultiplicationQuestion generate(ShufflePool& pool, Random& random);
    bool isRight(const QString& typed) const;
};

// A four-digit number divided by a two-digit one; the pupil gives quotient and remainder.
struct DivisionWithRemainderQuestion {
    int divisor = 0;
    int dividend = 0;

    static DivisionWithRemainderQuestion generate(ShufflePool& pool, Random& random);
    // Right for the whole quotient q and the remainder r with 0 <= r < divisor and
    // q * divisor + r = dividend; an empty remainder box is a remainder of 0.
    bool isRight(const QString& quotient, const QString& remainder) const;
};

// The check of a division: dividend = divisor x quotient + remainder, the pupil filling in
// the dividend, the divisor and the remainder.
struct DivisionCheckQuestion {
    int dividend = 0;
    int divisor = 0;
    int quotient = 0;
    int remainder = 0;

    static DivisionCheckQuestion generate(ShufflePool& pool, Random& random);
    // Boxes in order: dividend, divisor, remainder. Index of the first wrong box, or -1.
    int firstWrongBox(const QStringList& typed) const;
};

// Estimating a quotient: dividend to the nearest thousand, divisor to the nearest ten, and
// the quotient and remainder of the rounded numbers.
struct QuotientEstimateQuestion {
    int dividend = 0;
    int divisor = 0;
    int roundedDividend = 0;
    int roundedDivisor = 0;
    int quotient = 0;
    int remainder = 0;

    static QuotientEstimateQuestion generate(ShufflePool& pool, Random& random);
    // Boxes in order: rounded dividend, rounded divisor, quotient, remainder.
    int firstWrongBox(const QStringList& typed) const;
};

}  // namespace melvarin
