/*
 * Draws the numbers and answer keys of the grade-4 fraction questions and judges the typed
 * answers. Each generator returns the captions for the number labels and the keys in box order.
 * The judges compare the typed box texts with those keys, and the equivalent-fraction judge adds
 * refusals for answers that repeat.
 */
#include "skilltests/second_half/Grade4FractionQuestions.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "platform/Random.h"
#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

FractionQuestion makeFractionNames(Random& random, ShufflePool& pool) {
    random.reseed();
    FractionQuestion q;
    // Takes three different entries of the name list; each name becomes a caption and its
    // numerator and denominator become two keys, so entry order is box order.
    for (int entry : takeDistinct(pool, random, 0, 20, 3)) {
        const NamedFraction named = namedFraction(entry);
        q.captions.append(trimSpaces(fractionNames().at(entry)));
        q.keys << numberText(named.numerator) << numberText(named.denominator);
    }
    return q;
}

AnswerCheck judgeBoxValues(const FractionQuestion& q, const QStringList& typed) {
    return checkBoxValues(typed, q.keys);
}

FractionQuestion makeEquivalentFractions(Random& random, ShufflePool& pool) {
    random.reseed();
    std::vector<int> v = takeDistinct(pool, random, 1, 10, 6);
    // Each pair of the six distinct numbers is made proper, so v0/v1 is a proper fraction.
    for (int i = 0; i < 6; i += 2) makeProper(v[i], v[i + 1]);
    random.reseed();
    const int s = drawWhole(random, 5, 2);
    random.reseed();
    const int t = drawWhole(random, 5, 2);

    // All three answer fractions take the given fraction as their key, so at first only their
    // value is checked.
    const QStringList given = fractionKey({v[0], v[1]});
    return {numberTexts({v[0], v[1], v[2], v[3], v[4] * t, v[5] * t, v[3] * s, v[4]}),
            given + given + given + QStringList{numberText(v[2] * s), numberText(v[5])}};
}

QString repeatsQuestionMessage() {
    return QStringLiteral("يوجد اجابات تشبه السؤال");
}

QString repeatEachOtherMessage() {
    return QStringLiteral("يوجد اجابات متشابهه");
}

AnswerCheck judgeEquivalentFractions(const FractionQuestion& q, const QStringList& typed) {
    // Only the first six boxes, the three equal fractions, are judged by value here.
    const AnswerCheck values = checkFractionAnswers(typed.mid(0, 6), q.keys.mid(0, 6));
    if (values.verdict != Verdict::Right) return values;

    // Every fraction now has the given value, so equal numerators mean equal fractions.
    const auto numerator = [&typed](int box) { return numericValue(typed.value(box)); };
    // Each typed fraction equals v0/v1, so a typed numerator equal to v0 repeats the question:
    // with 2/3 given, a typed 2/3 is refused at its box.
    const double given = numericValue(q.captions.value(0));
    for (int box : {0, 2, 4})
        if (numerator(box) == given) return {Verdict::Refused, box, repeatsQuestionMessage()};
    // Repeats of the question are checked at boxes 0, 2 and 4 before repeats among the answers; a
    // repeat involving the middle fraction is reported at box 2, and one between the first and
    // last at box 4.
    if (numerator(0) == numerator(2) || numerator(4) == numerator(2))
        return {Verdict::Refused, 2, repeatEachOtherMessage()};
    if (numerator(0) == numerator(4)) return {Verdict::Refused, 4, repeatEachOtherMessage()};

    // The two missing terms are boxes 6 and 7; a box found in the two-item slice is shifted by 6,
    // and a negative one is left as is.
    AnswerCheck missing = checkBoxValues(typed.mid(6, 2), q.keys.mid(6, 2));
    if (missing.box >= 0) missing.box += 6;
    return missing;
}

FractionQuestion makeOrderFractions(Random& random, ShufflePool& pool) {
    const std::vector<int> n = takeDistinct(pool, random, 2, 9, 6);
    std::array<Rational, 3> fractions;
    for (int j = 0; j < 3; ++j) fractions[j] = {n[2 * j], n[2 * j + 1]};
    // The stable sort keeps equal fractions in drawn order; with the numbers 3, 5, 7, 2, 4, 9 the
    // keys become 4/9, 3/5, 7/2.
    std::stable_sort(fractions.begin(), fractions.end(), lessThan);
    return {numberTexts(n),
            fractionKey(fractions[0]) + fractionKey(fractions[1]) + fractionKey(fractions[2])};
}

FractionQuestion makeFractionSums(Random& random, ShufflePool&) {
    random.reseed();
    std::vector<int> a(8);
    for (int& v : a) v = drawWhole(random, 7, 2);
    for (int n = 0; n < 8; n += 2) makeProper(a[n], a[n + 1]);
    const auto fraction = [&a](int n) { return Rational{a[n], a[n + 1]}; };
    // Swapping the second pair puts the larger fraction first, so the difference is never
    // negative: 1/3 minus 1/2 becomes 1/2 minus 1/3.
    if (lessThan(fraction(4), fraction(6))) {
        std::swap(a[4], a[6]);
        std::swap(a[5], a[7]);
    }
    // The answers kept exactly, unreduced.
    return {numberTexts(a), fractionKey(plus(fraction(0), fraction(2))) +
                                fractionKey(minus(fraction(4), fraction(6)))};
}

}  // namespace melvarin
