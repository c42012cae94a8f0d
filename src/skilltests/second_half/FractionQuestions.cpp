/*
 * Generates the fraction kinds' questions: caption texts for the number labels, and exact
 * unreduced keys computed with the Rational operations. The pool kinds draw distinct numbers
 * through takeDistinct or their own shuffles. The mixed-number kinds reseed the Random, draw
 * triples with drawMixedNumbers, and reorder values where a story needs it. The two judges pass
 * the typed texts on to the checks of FractionAnswers.
 */
#include "skilltests/second_half/FractionQuestions.h"

#include <utility>
#include <vector>

#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "platform/Random.h"
#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

namespace {

// Numbers 2..8 in triples (numerator, denominator, whole part), each fraction made proper.
std::vector<int> drawMixedNumbers(Random& random, int count) {
    std::vector<int> n(3 * count);
    for (int& v : n) v = drawWhole(random, 7, 2);
    // makeProper runs on each triple's numerator and denominator only, leaving the whole part as
    // drawn: 8 over 8 becomes 8/9, and 7 over 3 becomes 3/7.
    for (int g = 0; g < count; ++g) makeProper(n[3 * g], n[3 * g + 1]);
    return n;
}

// Mixed number g as the improper fraction of its value.
Rational mixedValue(const std::vector<int>& n, int g) {
    // The numerator is the fraction's numerator plus the whole part times the denominator: 2/5
    // with whole part 3 gives 17/5.
    return {n[3 * g] + n[3 * g + 2] * n[3 * g + 1], n[3 * g + 1]};
}

QString key(long long value) {
    return QString::number(value);
}

}  // namespace

QStringList fractionKey(Rational f) {
    return {key(f.numerator), key(f.denominator)};
}

QStringList numberTexts(const std::vector<int>& numbers) {
    QStringList out;
    for (int n : numbers) out.append(QString::number(n));
    return out;
}

std::vector<int> takeDistinct(ShufflePool& pool, Random& random, int lo, int hi, int count) {
    // Resetting shuffleIndex first makes every call start from the pool's start, and the loop
    // advances it after each take.
    pool.shuffleIndex = 0;
    pool.shuffle(lo, hi, random);
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(pool.take());
        ++pool.shuffleIndex;
    }
    return numbers;
}

void makeProper(int& numerator, int& denominator) {
    // An equal denominator is raised first, which leaves it larger, so the swap below never undoes
    // it.
    if (denominator == numerator) ++denominator;
    if (denominator < numerator) std::swap(numerator, denominator);
}

FractionQuestion makeMultiplyFractions(Random& random, ShufflePool& pool) {
    const std::vector<int> a = takeDistinct(pool, random, 2, 20, 7);
    return {numberTexts(a), {key(a[0] * a[2]), key(a[1]), key(a[3] * a[5]), key(a[4] * a[6])}};
}

FractionQuestion makeDivideFractions(Random& random, ShufflePool& pool) {
    const std::vector<int> a = takeDistinct(pool, random, 2, 20, 10);
    // f(i) reads a[i]/a[i+1]. The three quotients use indexes 0,1 and 2, then 3 and 4,5, then 6,7
    // and 8,9, so each caption is used.
    const auto f = [&a](int i) { return Rational{a[i], a[i + 1]}; };
    const auto whole = [&a](int i) { return Rational{a[i], 1}; };
    return {numberTexts(a), fractionKey(dividedBy(f(0), whole(2))) +
                                fractionKey(dividedBy(whole(3), f(4))) +
                                fractionKey(dividedBy(f(6), f(8)))};
}

FractionQuestion makeFractionOfFraction(Random& random, ShufflePool& pool) {
    random.reseed();
    pool.shuffleIndex = 0;
    pool.shuffle(0, 20, random);
    // Five entries are laid out; the question uses three of them.
    const int entry[3] = {pool.take(0), pool.take(1), pool.take(2)};
    const NamedFraction first = namedFraction(entry[0]);
    const NamedFraction second = namedFraction(entry[1]);
    const NamedFraction piece = namedFraction(entry[2]);

    const QString phrase = trimSpaces(fractionNames()[entry[0]]) + QStringLiteral(" ال") +
                           trimSpaces(fractionNames()[entry[1]]);
    const Rational product =
        times({second.numerator, second.denominator}, {first.numerator, first.denominator});

    pool.shuffleIndex = 0;
    pool.shuffle(10, 20, random);
    const int pieces = pool.take();

    // Both board terms are the piece terms doubled, with the numerator also times the count, so
    // board ÷ piece is exactly the count: a piece of 2/3 and 11 pieces gives 44/6.
    return {{phrase, QString::number(piece.numerator * pieces * 2),
             QString::number(piece.denominator * 2), QString::number(piece.numerator),
             QString::number(piece.denominator)},
            fractionKey(product) << QString::number(pieces)};
}

AnswerCheck judgeFractionOfFraction(const FractionQuestion& q, const QStringList& typed) {
    // The fraction pair is judged first, and a refused or wrong fraction stops the check before
    // the piece count.
    const AnswerCheck fraction = checkFractionAnswers(typed.mid(0, 2), q.keys.mid(0, 2));
    if (fraction.verdict != Verdict::Right) return fraction;
    AnswerCheck pieces = checkBoxValues(typed.mid(2, 1), q.keys.mid(2, 1));
    // The count was checked as a one-box list, so its box 0 is shifted to the frame's box 2.
    if (pieces.box >= 0) pieces.box += 2;
    return pieces;
}

FractionQuestion makeMixedNumbersMultiplyDivide(Random& random) {
    random.reseed();
    const std::vector<int> n = drawMixedNumbers(random, 4);
    return {numberTexts(n), fractionKey(times(mixedValue(n, 0), mixedValue(n, 1))) +
                                fractionKey(dividedBy(mixedValue(n, 2), mixedValue(n, 3)))};
}

FractionQuestion makeMixedNumberWordProblems(Random& random) {
    random.reseed();
    std::vector<int> n = drawMixedNumbers(random, 7);
    // The difference story takes away less than there was: the first whole part is the larger.
    int& had = n[8];
    int& given = n[11];
    // This applies makeProper's rule to the two whole parts. Afterwards had is strictly larger,
    // and since both fractions are proper the difference stays above zero.
    if (had == given) ++had;
    if (had < given) std::swap(had, given);
    const int pieces = drawWhole(random, 7, 4);
    n.push_back(pieces);
    // Keys come in story order, two boxes each: sum, difference, product, then the last mixed
    // number divided by the piece count.
    return {numberTexts(n), fractionKey(plus(mixedValue(n, 0), mixedValue(n, 1))) +
                                fractionKey(minus(mixedValue(n, 2), mixedValue(n, 3))) +
                                fractionKey(times(mixedValue(n, 4), mixedValue(n, 5))) +
                                fractionKey(dividedBy(mixedValue(n, 6), {pieces, 1}))};
}

AnswerCheck judgeFractionValues(const FractionQuestion& q, const QStringList& typed) {
    return checkFractionAnswers(typed, q.keys);
}

}  // namespace melvarin
