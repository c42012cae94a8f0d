/*
 * Draws and judges the number-reading questions. Each question keeps its answer as text in its
 * key, and the judge functions compare against that key.
 */
#include "skilltests/first_half/NumberReadingQuestions.h"

#include <cmath>

#include "data/NumberWords.h"
#include "data/NumericText.h"
#include "platform/Random.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

NumberFromWordsQuestion generateNumberFromWords(Random& random, const NumberDraw& draw) {
    random.reseed();
    // Example: r = 0.5 with the defaults gives floor(499999999.5 + 10000000) = 509999999. The
    // words and the digit key are both made from this same n.
    const double n = std::floor(random.next() * draw.scale + draw.offset);
    return {NumberToArabicWords(n), numberText(n)};
}

Verdict judgeNumberFromWords(const NumberFromWordsQuestion& question, const QString& typed) {
    return verdictOf({typed}, {question.key});
}

DigitRow drawDigitRow(Random& random, const DigitRowShape& shape) {
    DigitRow row;
    random.reseed();
    // The place is drawn before the digits. Every digit is drawn from 1 to 9, so the coloured
    // digit is never 0.
    row.place = drawWhole(random, shape.placeScale, shape.placeOffset);
    row.digits.resize(shape.count);
    for (int& d : row.digits) d = drawWhole(random, 9, 1);
    return row;
}

PlaceValueChoiceQuestion generatePlaceValueChoice(Random& random, const DigitRowShape& shape) {
    PlaceValueChoiceQuestion q;
    q.row = drawDigitRow(random, shape);
    q.key = numberText(q.row.place);
    return q;
}

Verdict judgePlaceValueChoice(const PlaceValueChoiceQuestion& question, int chosen) {
    // A chosen place of -1 is rejected before any comparison.
    return verdictOf(chosen >= 0 && double(chosen) == numericValue(question.key));
}

const QStringList& placeNames() {
    static const QStringList names = {
        QStringLiteral("احاد"),           QStringLiteral("عشرات"),
        QStringLiteral("ميئات"),          QStringLiteral("احاد الالوف"),
        QStringLiteral("عشرات الالوف"),   QStringLiteral("ميئات الالوف"),
        QStringLiteral("احاد الملايين"),  QStringLiteral("عشرات الملايين"),
        QStringLiteral("ميئات الملايين"),
    };
    return names;
}

DigitValueQuestion generateDigitValue(Random& random, const DigitRowShape& shape) {
    DigitValueQuestion q;
    q.row = drawDigitRow(random, shape);
    // Example: place 4 holding a 7 gives 7 × 10^4, so the key is 70000.
    q.key = numberText(q.row.digits[q.row.place] * std::pow(10.0, q.row.place));
    return q;
}

Verdict judgeDigitValue(const DigitValueQuestion& question, const QString& typed) {
    return verdictOf({typed}, {question.key});
}

}  // namespace melvarin
