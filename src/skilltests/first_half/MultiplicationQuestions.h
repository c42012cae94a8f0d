#pragma once

#include <QString>
#include <QStringList>
#include <limits>

namespace melvarin {

class Random;
class ShufflePool;

// The questions of whole-number multiplication and division, apart from their frames:
// each is drawn from the random source and the window's pool and keeps what it expects.

// Where a question takes a number: from a fresh shuffle of lo..hi at the pool's position,
// which first goes back to 0 when it is past `restartAbove` (so that it stays in the pool).
struct PoolDraw {
    int lo;
    int hi;
    int restartAbove = std::numeric_limits<int>::max();
};
// Takes a number as `draw` says and moves the pool's position on by `advance`.
int takeFrom(ShufflePool& pool, Random& random, const PoolDraw& draw, int advance = 1);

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

// The factors of a written multiplication. The second comes from the next place of the
// first's shuffle (two different numbers), or from a shuffle of its own.
struct MultiplicationNumbers {
    PoolDraw first;
    PoolDraw second;
    bool secondShuffled;
};
// Grade 5: a three-digit number times another, different one.
inline constexpr MultiplicationNumbers kThreeDigitsTimesThree{{100, 999}, {100, 999}, false};

struct LongMultiplicationQuestion {
    int first = 0;
    int second = 0;

    static LongMultiplicationQuestion generate(
        ShufflePool& pool, Random& random,
        const MultiplicationNumbers& numbers = kThreeDigitsTimesThree);
    bool isRight(const QString& typed) const;
};

// The numbers of a division: the divisor is taken first, then the dividend.
struct DivisionNumbers {
    PoolDraw divisor;
    PoolDraw dividend;
};
// Grade 5: a four-digit number divided by a two-digit one.
inline constexpr DivisionNumbers kFourDigitsByTwo{{10, 99}, {1000, 9999}};

// A division whose quotient and remainder the pupil gives.
struct DivisionWithRemainderQuestion {
    int divisor = 0;
    int dividend = 0;

    static DivisionWithRemainderQuestion generate(
        ShufflePool& pool, Random& random, const DivisionNumbers& numbers = kFourDigitsByTwo);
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

    static DivisionCheckQuestion generate(ShufflePool& pool, Random& random,
                                          const DivisionNumbers& numbers = kFourDigitsByTwo);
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
