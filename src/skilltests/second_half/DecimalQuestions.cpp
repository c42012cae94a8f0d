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

// A fresh draw of (r * scale + offset) / 1000 kept to three decimals.
double drawThousandths(Random& random, double scale, double offset) {
    random.reseed();
    return toThousandths((random.next() * scale + offset) / 1000);
}

// Whole thousandths of a number that has at most three decimals, so that sums and
// differences come out as the exact decimal rather than with the binary fraction's dust.
long long thousandths(double value) {
    return std::llround(value * 1000);
}

}  // namespace

double toThousandths(double value) {
    return numericValue(QString::number(value, 'f', 3));
}

DecimalFromWordsQuestion makeDecimalFromWords(Random& random) {
    random.reseed();
    DecimalFromWordsQuestion q;
    q.whole = drawWhole(random, 99, 1);
    q.decimals = drawWhole(random, 998, 1);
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
    return numberText(numericValue(typed)) == numberText(numericValue(question.key));
}

DecimalPlaceValueQuestion makeDecimalPlaceValue(Random& random) {
    random.reseed();
    DecimalPlaceValueQuestion q;
    q.coloured = drawWhole(random, 4, 2);
    q.key = QString::number(q.coloured);
    for (int& digit : q.digits) digit = drawWhole(random, 9, 1);
    return q;
}

bool judgeDecimalPlaceValue(const DecimalPlaceValueQuestion& question, int chosen) {
    return chosen >= 0 && chosen == roundHalfEven(numericValue(question.key));
}

OrderNumbersQuestion makeOrderNumbers(Random& random) {
    std::array<double, 4> x{};
    OrderNumbersQuestion q;
    for (int i = 0; i < 4; ++i) {
        x[i] = drawThousandths(random, 9999, 100);
        q.shown[i] = numberText(x[i]);
    }
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 3; ++i)
            if (x[i] > x[i + 1]) std::swap(x[i], x[i + 1]);
    for (double v : x) q.keys << numberText(v);
    return q;
}

RoundNumbersQuestion makeRoundNumbers(ShufflePool& pool, Random& random) {
    RoundNumbersQuestion q;
    for (int line = 0; line < 2; ++line) {
        if (line > 0) ++pool.shuffleIndex;
        pool.shuffle(100, 9999, random);
        const double x = pool.take() / 1000.0;
        q.shown[line] = numberText(x);
        q.keys << numberText(roundHalfUp(x, line));
    }
    return q;
}

SumAndDifferenceQuestion makeSumAndDifference(Random& random) {
    std::array<double, 4> v{};
    for (double& number : v) number = drawThousandths(random, 999999, 10000);
    if (v[2] < v[3]) std::swap(v[2], v[3]);
    SumAndDifferenceQuestion q;
    for (int i = 0; i < 4; ++i) q.shown[i] = numberText(v[i]);
    // The keys come from the numbers as shown, as the pupil sees them.
    const auto shownThousandths = [&q](int i) { return thousandths(numericValue(q.shown[i])); };
    q.keys << numberText((shownThousandths(0) + shownThousandths(1)) / 1000.0)
           << numberText((shownThousandths(2) - shownThousandths(3)) / 1000.0);
    return q;
}

}  // namespace melvarin
