#pragma once

#include <QStringList>

#include "skilltests/second_half/FractionQuestions.h"

namespace melvarin {

class Random;
class ShufflePool;

// The fraction kinds of the grade-4 second half. Each is a FractionQuestion: the captions
// of the frame's number labels and the key of each answer box in box order (empty where a
// box has no key of its own).

// Three different fractions named in words (captions: the three names); each written back
// as numerator and denominator, unreduced, box by box (six keys).
FractionQuestion makeFractionNames(Random& random, ShufflePool& pool);
AnswerCheck judgeBoxValues(const FractionQuestion& q, const QStringList& typed);

// A proper fraction v0/v1 to be written as three other fractions of its value, then
// v2/v3 = ?/(v3 s) and v4/? = (v4 t)/(v5 t), from six different numbers 1..10 and s, t in
// 2..6. Captions lk1(0)..lk1(7): v0, v1, v2, v3, v4 t, v5 t, v3 s, v4. Keys: the fraction
// v0/v1 on each of the three answer fractions, v2 s on box 6 and v5 on box 7.
FractionQuestion makeEquivalentFractions(Random& random, ShufflePool& pool);
// The three fractions by value (a denominator below 1 refused), then refused when one
// repeats the given fraction or two repeat each other, then the missing terms box by box.
AnswerCheck judgeEquivalentFractions(const FractionQuestion& q, const QStringList& typed);
QString repeatsQuestionMessage();
QString repeatEachOtherMessage();

// Three fractions from six different numbers 2..9 (captions lk2(0)..lk2(5)), to be written
// again from the smallest to the largest: the fractions themselves, ascending, as the keys
// of the three answer fractions.
FractionQuestion makeOrderFractions(Random& random, ShufflePool& pool);

// Two proper fractions added and two subtracted, the larger first (captions a(0)..a(7):
// numerator and denominator of each, the sum's two fractions first); keys: the sum and the
// difference as fractions, unreduced. The same draw serves the sums as written and
// the sums told as stories.
FractionQuestion makeFractionSums(Random& random, ShufflePool& pool);

}  // namespace melvarin
