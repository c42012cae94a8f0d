#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "skilltests/first_half/NumberReadingQuestions.h"
#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

class Random;

// The grade-6 window reads numbers of eleven and twelve digits. The draw stays below 10^12,
// the largest number the words can spell, so that the words shown always name the key.
inline constexpr NumberDraw kGrade6NumberDraw{990'000'000'000.0, 10'000'000'000.0};
// Its digit rows hold twelve digits, the coloured one from the hundreds to the hundred
// billions.
inline constexpr DigitRowShape kGrade6DigitRow{12, 10, 2};

// A power b^e (b from 1 to 7, e from 2 to 4) named in words, its value to be typed:
// "<b in words>  اس <e in words> ".
NumberFromWordsQuestion generatePowerFromWords(Random& random);

// The divisors of a number from 20 to 119, one to a box, in any order.
struct DivisorsQuestion {
    int number = 0;
    // What each shown box expects when generated: the number itself, then 1 and the other
    // divisors upwards. As many boxes show as the number has divisors.
    std::vector<int> keys;
};
DivisorsQuestion generateDivisors(Random& random);
// `typed` holds the texts of the shown boxes, in box order. Right when the boxes hold every
// divisor once, in any order. A box is read as a whole number in the 16-bit range (halves to
// the even neighbour); a value outside that range is a wrong entry of its box.
Verdict judgeDivisors(const DivisorsQuestion& question, const QStringList& typed);

}  // namespace melvarin
