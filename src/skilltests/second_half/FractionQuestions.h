#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "skilltests/frame/FractionValue.h"
#include "skilltests/second_half/FractionAnswers.h"

namespace melvarin {

class Random;
class ShufflePool;

// A question of one of the fraction kinds of the second-half test: the captions its
// generator writes into the frame's number labels, and the key (number text) of each
// answer box, in box order. A fraction answer keeps its key as the exact fraction, two
// whole numbers on its numerator and denominator boxes, never as a rounded value.
struct FractionQuestion {
    QStringList captions;
    QStringList keys;
};

// The key of a fraction answer: the texts of its numerator and denominator.
QStringList fractionKey(Rational f);

// The numbers as number texts, one by one.
QStringList numberTexts(const std::vector<int>& numbers);
// `count` distinct numbers from a fresh pool lo..hi, taken from its start; shuffleIndex is
// left on the first number not taken.
std::vector<int> takeDistinct(ShufflePool& pool, Random& random, int lo, int hi, int count);

// Makes numerator over denominator a proper fraction: an equal denominator is raised by one,
// a smaller one changes places with the numerator.
void makeProper(int& numerator, int& denominator);

// A fraction times a whole number and a fraction times a fraction, from seven distinct
// pool numbers 2..20: captions ap(0)..ap(6); keys: numerator and denominator of each
// unreduced product, judged by value (judgeFractionValues) as every fraction answer is.
FractionQuestion makeMultiplyFractions(Random& random, ShufflePool& pool);

// A fraction ÷ a whole number, a whole number ÷ a fraction, a fraction ÷ a fraction, from
// ten distinct pool numbers 2..20: captions ap1(0)..ap1(9); keys: each quotient as a
// fraction, unreduced.
FractionQuestion makeDivideFractions(Random& random, ShufflePool& pool);

// A named fraction of a named fraction, and the number of pieces of a given length a
// board gives: captions ap2(0) (the phrase) and ap2(1)..ap2(4) (board and piece
// lengths); keys: the product as a fraction on Tk2(0)/Tk2(1), the number of pieces on
// Tk2(2).
FractionQuestion makeFractionOfFraction(Random& random, ShufflePool& pool);
AnswerCheck judgeFractionOfFraction(const FractionQuestion& q, const QStringList& typed);

// A product and a quotient of mixed numbers: captions ap3(0)..ap3(11), mixed number g
// being numerator 3g, denominator 3g + 1, whole part 3g + 2; keys: the product and the
// quotient as fractions.
FractionQuestion makeMixedNumbersMultiplyDivide(Random& random);

// Four stories: a sum, a difference, a product of mixed numbers, and a mixed number cut
// into pieces: captions ap4(0)..ap4(21) (ap4(21) the number of pieces); keys: the four
// results as fractions.
FractionQuestion makeMixedNumberWordProblems(Random& random);

// The products, the quotients and the mixed-number kinds: any fraction of the right value,
// pair by pair.
AnswerCheck judgeFractionValues(const FractionQuestion& q, const QStringList& typed);

}  // namespace melvarin
