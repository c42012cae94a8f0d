/*
 * Draws and checks the whole-number multiplication and division questions. Each generate takes its
 * numbers from the window's ShufflePool through takeFrom and stores what the answer must be.
 * isRight or firstWrongBox then compares the pupil's text with those stored numbers. Every take
 * moves the shared pool position on, so the order of the draws inside each generate decides which
 * numbers come out.
 */
#include "skilltests/first_half/MultiplicationQuestions.h"

#include <cmath>

#include "data/NumericText.h"
#include "platform/Random.h"
#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

// The reset is tested after the shuffle and before the take, so a position past restartAbove is
// brought back to 0 for this very number. An advance of 0 leaves the position where it was, for
// the next question.
int takeFrom(ShufflePool& pool, Random& random, const PoolDraw& draw, int advance) {
    pool.shuffle(draw.lo, draw.hi, random);
    if (pool.shuffleIndex > draw.restartAbove) pool.shuffleIndex = 0;
    const int n = pool.take();
    pool.shuffleIndex += advance;
    return n;
}

const QString& MultiplicationPropertiesQuestion::caption(int i) {
    static const QString captions[kExpressions] = {
        QStringLiteral("24   ×   11  "),
        QStringLiteral("4   ×   31  "),
        QStringLiteral("(3  ×  6  )   +   (6  ×  7 )"),
        QStringLiteral("(5 ×  124 )   +   (5  × 124 )"),
    };
    return captions[i];
}

int MultiplicationPropertiesQuestion::result(int i) {
    // Each result matches its caption: 24 × 11 = 264, 4 × 31 = 124, 18 + 42 = 60 and 620 + 620 =
    // 1240.
    static const int results[kExpressions] = {264, 124, 60, 1240};
    return results[i];
}

MultiplicationPropertiesQuestion MultiplicationPropertiesQuestion::generate(Random& random) {
    // The generator is reseeded before the draw, and shown comes out as 0, 1 or 2, so the fourth
    // expression is never asked.
    random.reseed();
    return {drawWhole(random, 3, 0)};
}

bool MultiplicationPropertiesQuestion::isRight(const QString& typed) const {
    return sameNumber(typed, result(shown));
}

LongMultiplicationQuestion LongMultiplicationQuestion::generate(
    ShufflePool& pool, Random& random, const MultiplicationNumbers& numbers) {
    LongMultiplicationQuestion q;
    q.first = takeFrom(pool, random, numbers.first);
    if (numbers.secondShuffled) {
        q.second = takeFrom(pool, random, numbers.second);
    } else {
        // Without a shuffle of its own, the second factor is the next place of the first factor's
        // shuffle. The position is moved on by hand, as takeFrom's default advance of 1 would.
        q.second = pool.take();
        ++pool.shuffleIndex;
    }
    return q;
}

bool LongMultiplicationQuestion::isRight(const QString& typed) const {
    // The product is formed in doubles, so it cannot overflow int even with wider factor ranges.
    return sameNumber(typed, double(second) * double(first));
}

DivisionWithRemainderQuestion DivisionWithRemainderQuestion::generate(
    ShufflePool& pool, Random& random, const DivisionNumbers& numbers) {
    DivisionWithRemainderQuestion q;
    q.divisor = takeFrom(pool, random, numbers.divisor);
    q.dividend = takeFrom(pool, random, numbers.dividend);
    return q;
}

bool DivisionWithRemainderQuestion::isRight(const QString& quotient,
                                            const QString& remainder) const {
    // Whole numbers only, read exactly: a double would take 12.0000000000000001 for 12.
    if (exactNumber(quotient).decimals > 0 || exactNumber(remainder).decimals > 0) return false;
    const double q = numericValue(quotient);
    const double r = numericValue(remainder);
    // Only the true quotient and remainder recombine to the dividend with a remainder in
    // 0..divisor-1; anything else is a wrong division.
    if (!std::isfinite(q) || !std::isfinite(r)) return false;
    // Example: 1000 ÷ 12 is right only as 83 and 4 (83 × 12 + 4 = 1000). 82 and 16 also make 1000,
    // but fail here because 16 is not below 12.
    if (r < 0 || r >= divisor) return false;
    return q * divisor + r == dividend;
}

DivisionCheckQuestion DivisionCheckQuestion::generate(ShufflePool& pool, Random& random,
                                                      const DivisionNumbers& numbers) {
    DivisionCheckQuestion q;
    q.divisor = takeFrom(pool, random, numbers.divisor);
    q.dividend = takeFrom(pool, random, numbers.dividend);
    // Integer division gives the true quotient and remainder: 1000 and 12 give 83 and 4. The
    // quotient is not among the boxes firstWrongBox checks.
    q.quotient = q.dividend / q.divisor;
    q.remainder = q.dividend % q.divisor;
    return q;
}

int DivisionCheckQuestion::firstWrongBox(const QStringList& typed) const {
    return firstDifference(typed, {double(dividend), double(divisor), double(remainder)});
}

QuotientEstimateQuestion QuotientEstimateQuestion::generate(ShufflePool& pool, Random& random) {
    QuotientEstimateQuestion q;
    q.divisor = takeFrom(pool, random, {10, 99});
    q.roundedDivisor = roundHalfEven(roundHalfUp(q.divisor, -1));
    // The dividend is the last number of the question: the place stays for the next one.
    q.dividend = takeFrom(pool, random, {1000, 9999}, 0);
    q.roundedDividend = roundHalfEven(roundHalfUp(q.dividend, -3));
    // Example: 73 rounds to 70 and 2400 to 2000, giving 2000 ÷ 70 = 28, remainder 40.
    q.quotient = q.roundedDividend / q.roundedDivisor;
    q.remainder = q.roundedDividend % q.roundedDivisor;
    return q;
}

int QuotientEstimateQuestion::firstWrongBox(const QStringList& typed) const {
    return firstDifference(typed, {double(roundedDividend), double(roundedDivisor),
                                   double(quotient), double(remainder)});
}

}  // namespace melvarin
