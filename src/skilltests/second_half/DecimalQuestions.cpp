/*
 * Draws the decimal questions and judges two of them. Each maker draws from Random, which is
 * reseeded before every drawNumber and at the start of the words and place-value makers. Each
 * maker returns its shown texts and keys as text. Values pass through text so they keep three
 * decimals at most. Judges and sums read texts back with numericValue, so what is checked is the
 * number as written.
 */
#include "skilltests/second_half/DecimalQuestions.h"

#include <cmath>
#include <utility>

#include "data/NumberWords.h"
#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "platform/Random.h"
#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/AnswerBoxes.h"

namespace melvarin {

namespace {

// Whole thousandths of a number that has at most three decimals, so that sums and
// differences come out as the exact decimal rather than with the binary fraction's dust.
long long thousandths(double value) {
    // 12.345 becomes 12345. llround takes the nearest whole, so a binary value of 12.345 lying
    // just above or below still lands on 12345.
    return std::llround(value * 1000);
}

}  // namespace

double toThousandths(double value) {
    // Formats with exactly three decimals and reads the text back: 2.34567 becomes "2.346" and
    // then 2.346.
    return numericValue(QString::number(value, 'f', 3));
}

double drawNumber(Random& random, const NumberRange& range) {
    random.reseed();
    const double x = random.next() * range.span + range.low;
    // With the range {9999, 100, true}, an x of 1234.4 becomes 1.2344 and is kept as 1.234.
    // Without thousandths, nearbyint in the default rounding mode sends a half to the even whole.
    return range.thousandths ? toThousandths(x / 1000) : std::nearbyint(x);
}

// Both rows take a whole from 100 to 9999 and scale it by 0.001, giving 0.1 to 9.999. The first
// row rounds to 0 decimals into Te1(0), the second to 1 decimal into Te1(1).
const std::vector<RoundingRow> kDecimalRounding = {
    {"Label11", u"قرب العدد لاقرب عدد صحيح", 0, 100, 9999, 0.001, 0},
    {"Label2_49", u"قرب العدد لاقرب جزء من عشره", 1, 100, 9999, 0.001, 1},
};

DecimalFromWordsQuestion makeDecimalFromWords(Random& random) {
    random.reseed();
    DecimalFromWordsQuestion q;
    q.whole = drawWhole(random, 99, 1);
    q.decimals = drawWhole(random, 998, 1);
    // The unit follows the size of the decimal part. With a whole part of 3, decimals 7 read as
    // tenths give the key 3.7, 45 read as hundredths give 3.45, and 305 read as thousandths give
    // 3.305.
    const QString unit = q.decimals < 10    ? QStringLiteral("من عشره")
                         : q.decimals < 100 ? QStringLiteral("من مئه")
                                            : QStringLiteral("من الف");
    const QString twoBlanks = QStringLiteral("  ");
    const QString wholePart =
        trimSpaces(NumberToArabicWords(q.whole) + twoBlanks + QStringLiteral("صحيح  و"));
    const QString decimalPart = trimSpaces(NumberToArabicWords(q.decimals) + twoBlanks + unit);
    q.words = trimSpaces(wholePart + twoBlanks + decimalPart);
    // The decimal digits are written after the point as they are: 45 is 45 hundredths.
    q.key =
        numberText(numericValue(numberText(q.whole) + QLatin1Char('.') + numberText(q.decimals)));
    return q;
}

bool judgeDecimalFromWords(const DecimalFromWordsQuestion& question, const QString& typed) {
    // Both sides go through numericValue and numberText, so a typed "3.50" and the key of whole 3
    // and decimals 50 become the same text.
    return numberText(numericValue(typed)) == numberText(numericValue(question.key));
}

DecimalPlaceValueQuestion makeDecimalPlaceValue(Random& random) {
    random.reseed();
    DecimalPlaceValueQuestion q;
    q.coloured = drawWhole(random, 4, 2);
    // The key is the coloured index as text. The judge turns it back with roundHalfEven, so the
    // option whose index equals coloured is right, and -1 never is.
    q.key = QString::number(q.coloured);
    for (int& digit : q.digits) digit = drawWhole(random, 9, 1);
    return q;
}

bool judgeDecimalPlaceValue(const DecimalPlaceValueQuestion& question, int chosen) {
    return chosen >= 0 && chosen == roundHalfEven(numericValue(question.key));
}

OrderNumbersQuestion makeOrderNumbers(Random& random, const NumberRange& range) {
    std::array<double, 4> x{};
    OrderNumbersQuestion q;
    for (int i = 0; i < 4; ++i) {
        x[i] = drawNumber(random, range);
        q.shown[i] = numberText(x[i]);
    }
    // Three passes of adjacent swaps are enough to sort four values: 3.2, 1.5, 2.7, 0.9 become
    // 0.9, 1.5, 2.7, 3.2. Swapping only on a strict > leaves equal values in drawn order. shown
    // was filled before the sort, so it keeps the drawn order.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 3; ++i)
            if (x[i] > x[i + 1]) std::swap(x[i], x[i + 1]);
    for (double v : x) q.keys << numberText(v);
    return q;
}

RoundNumbersQuestion makeRoundNumbers(ShufflePool& pool, Random& random,
                                      const std::vector<RoundingRow>& rows) {
    RoundNumbersQuestion q;
    for (std::size_t line = 0; line < rows.size(); ++line) {
        const RoundingRow& row = rows[line];
        // The position moves one on before every row but the first, so no two rows take from the
        // same position.
        if (line > 0) ++pool.shuffleIndex;
        pool.shuffle(row.lo, row.hi, random);
        // Trace for the second row: a take of 4567 gives 4.567, shown as 4.567 and rounded half up
        // to 4.6. The first row would key the same take as 5.
        const double x = toThousandths(pool.take() * row.scale);
        q.shown << numberText(x);
        // Whole-number rows keep the exact whole number, whatever dust the power of ten
        // leaves (9500000 to the nearest million is 10000000).
        const double rounded = roundHalfUp(x, row.decimals);
        q.keys << numberText(row.decimals < 0 ? std::nearbyint(rounded) : rounded);
    }
    return q;
}

SumAndDifferenceQuestion makeSumAndDifference(Random& random, const NumberRange& range) {
    std::array<double, 4> v{};
    for (double& number : v) number = drawNumber(random, range);
    // The larger of the second pair goes on top, so the difference is never negative.
    if (v[2] < v[3]) std::swap(v[2], v[3]);
    SumAndDifferenceQuestion q;
    for (int i = 0; i < 4; ++i) q.shown[i] = numberText(v[i]);
    // The keys come from the numbers as shown, as the pupil sees them.
    const auto shownThousandths = [&q](int i) { return thousandths(numericValue(q.shown[i])); };
    // The sum and difference are worked in whole thousandths: 12.345 and 0.655 give 12345 + 655 =
    // 13000, keyed as 13.
    q.keys << numberText((shownThousandths(0) + shownThousandths(1)) / 1000.0)
           << numberText((shownThousandths(2) - shownThousandths(3)) / 1000.0);
    return q;
}

}  // namespace melvarin
