#include "skilltests/first_half/FirstHalfFractionQuestions.h"

#include <utility>

#include "data/NumberWords.h"
#include "data/NumericText.h"
#include "platform/Random.h"
#include "skilltests/frame/FractionValue.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

FractionKindQuestion generateFractionKind(Random& random, ShufflePool& pool) {
    FractionKindQuestion q;
    q.keys.fill(QStringLiteral("0"));
    pool.shuffleIndex = 0;
    pool.shuffle(2, 20, random);
    for (int& term : q.terms) {
        term = pool.take();
        ++pool.shuffleIndex;
    }
    for (int j = 0; j < 3; ++j) {
        const bool proper = q.terms[2 * j + 1] > q.terms[2 * j];
        q.keys[proper ? 2 * j : 2 * j + 1] = QStringLiteral("1");
    }
    return q;
}

Verdict judgeFractionKind(const FractionKindQuestion& question, const std::array<bool, 6>& marked) {
    for (int j = 0; j < 3; ++j)
        if (!marked[2 * j] && !marked[2 * j + 1]) return Verdict::Refused;
    for (int i = 0; i < 6; ++i)
        if (marked[i] && numericValue(question.keys[i]) == 0) return Verdict::Wrong;
    return Verdict::Right;
}

FractionFromWordsQuestion generateFractionFromWords(Random& random) {
    random.reseed();
    const int entry = drawWhole(random, 20, 0);
    const NamedFraction fraction = namedFraction(entry);
    random.reseed();
    const double whole = drawWhole(random, 19, 1);
    // The names are kept in 40-character fields, and the caption takes the field whole.
    const QString name = fractionNames().at(entry).leftJustified(40, QLatin1Char(' '));
    return {NumberToArabicWords(whole) + QStringLiteral(" و ") + name,
            {numberText(whole), numberText(fraction.numerator), numberText(fraction.denominator)}};
}

Verdict judgeFractionFromWords(const FractionFromWordsQuestion& question,
                               const QStringList& typed) {
    return verdictOf(typed, question.keys);
}

namespace {

// The larger of two different numbers over the smaller; a whole-number result is nudged
// to the next numerator so that the fraction always has a remainder.
std::pair<int, int> improperFraction(int a, int b) {
    int numerator = std::max(a, b);
    const int denominator = std::min(a, b);
    if (numerator % denominator == 0) ++numerator;
    return {numerator, denominator};
}

}  // namespace

MixedImproperQuestion generateMixedImproper(Random& random, ShufflePool& pool) {
    pool.shuffle(2, 20, random);
    const int last = pool.size() - 1;
    // Other kinds move shuffleIndex far past this small pool; reading starts over then.
    int p = pool.shuffleIndex < 0 || pool.shuffleIndex > last ? 0 : pool.shuffleIndex;
    auto takeAndAdvance = [&] {
        const int value = pool.at(p);
        p = p + 1 > last ? 0 : p + 1;
        return value;
    };

    MixedImproperQuestion q;
    const int a = takeAndAdvance();
    const auto [n, d] = improperFraction(a, takeAndAdvance());
    q.improper = {numberText(n), numberText(d)};
    q.mixedKeys = {numberText(n % d), numberText(d), numberText(n / d)};

    const int c = takeAndAdvance();
    const auto [n2, d2] = improperFraction(c, pool.at(p));
    q.mixed = {numberText(n2 % d2), numberText(d2), numberText(n2 / d2)};
    q.improperKeys = {numberText(n2), numberText(d2)};
    pool.shuffleIndex = p;
    return q;
}

Verdict judgeMixedImproper(const MixedImproperQuestion& question, const QStringList& typed,
                           int* firstWrong) {
    const QStringList& mixed = question.mixedKeys;
    const QStringList& improper = question.improperKeys;
    int wrong = -1;
    // The key's fraction part is proper, so a fraction part of its value is proper too: the
    // whole part alone tells 3 1/2 from 2 3/2.
    if (!typedFractionIs(typed.value(0), typed.value(1), mixed[0], mixed[1]))
        wrong = 0;
    else if (!sameNumber(typed.value(2), mixed[2]))
        wrong = 2;
    else if (!typedFractionIs(typed.value(3), typed.value(4), improper[0], improper[1]))
        wrong = 3;
    if (firstWrong) *firstWrong = wrong;
    return verdictOf(wrong < 0);
}

}  // namespace melvarin
