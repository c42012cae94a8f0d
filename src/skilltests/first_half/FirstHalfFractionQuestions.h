#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

class Random;
class ShufflePool;

// Three fractions, each to be marked proper or improper.
struct FractionKindQuestion {
    // Fraction j is terms[2j] over terms[2j + 1]: six different numbers from 2 to 20.
    std::array<int, 6> terms{};
    // "1" on the numerator of a proper fraction and on the denominator of an improper one,
    // "0" on the other term: option i is right exactly where keys[i] reads 1.
    std::array<QString, 6> keys;
};
// Starts the pool afresh: takes its first six numbers and leaves shuffleIndex at 6.
FractionKindQuestion generateFractionKind(Random& random, ShufflePool& pool);
// `marked[i]`: whether option i is selected (2j proper, 2j + 1 improper for fraction j).
// Refused when a fraction is left unmarked.
Verdict judgeFractionKind(const FractionKindQuestion& question, const std::array<bool, 6>& marked);

// A mixed number written in words, to be written in numbers.
struct FractionFromWordsQuestion {
    QString words;
    QStringList keys;  // whole part, numerator, denominator
};
FractionFromWordsQuestion generateFractionFromWords(Random& random);
// `typed`: whole part, numerator, denominator.
Verdict judgeFractionFromWords(const FractionFromWordsQuestion& question, const QStringList& typed);

// An improper fraction to be made a mixed number and a mixed number to be made an improper
// fraction, from four consecutive numbers of the pool.
struct MixedImproperQuestion {
    QStringList improper;      // shown numerator and denominator
    QStringList mixedKeys;     // numerator, denominator and whole part expected
    QStringList mixed;         // shown numerator, denominator and whole part
    QStringList improperKeys;  // numerator and denominator expected
};
// Continues from shuffleIndex (from 0 when it lies past the pool) and leaves it on the
// fourth number taken.
MixedImproperQuestion generateMixedImproper(Random& random, ShufflePool& pool);
// `typed`: the mixed-number boxes (numerator, denominator, whole part), then the
// improper-fraction boxes (numerator, denominator). The mixed number is right when its
// whole part is the key's and its fraction part has the value of the key's (3 1/2 and
// 3 3/6 alike); the improper fraction when it has the key's value (7/2 and 14/4 alike).
// `firstWrong` receives the box the pupil is sent back to: the numerator of a fraction of
// another value, or the whole part; -1 when the answer is right.
Verdict judgeMixedImproper(const MixedImproperQuestion& question, const QStringList& typed,
                           int* firstWrong = nullptr);

}  // namespace melvarin
