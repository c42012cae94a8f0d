#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

class Random;

// A whole number of eight to ten digits shown in words, to be typed in digits.
struct NumberFromWordsQuestion {
    QString words;
    QString key;  // the number in plain digits
};
NumberFromWordsQuestion generateNumberFromWords(Random& random);
Verdict judgeNumberFromWords(const NumberFromWordsQuestion& question, const QString& typed);

// Nine digits from 1 to 9, digit i standing at place 10^i, one of them coloured.
struct DigitRow {
    int place = 0;  // the coloured digit's place, 2 (hundreds) to 8 (hundred millions)
    std::array<int, 9> digits{};
};
// Draws the coloured place first, then the digits from the units up.
DigitRow drawDigitRow(Random& random);

// Which place the coloured digit stands at.
struct PlaceValueChoiceQuestion {
    DigitRow row;
    QString key;  // the coloured place, as text
};
PlaceValueChoiceQuestion generatePlaceValueChoice(Random& random);
// `chosen` is the place whose option is selected, -1 when none is.
Verdict judgePlaceValueChoice(const PlaceValueChoiceQuestion& question, int chosen);
// The names of the places 10^0 to 10^8, as the options are captioned.
const QStringList& placeNames();

// What the coloured digit stands for.
struct DigitValueQuestion {
    DigitRow row;
    QString key;  // the digit times its place value, in plain digits
};
DigitValueQuestion generateDigitValue(Random& random);
Verdict judgeDigitValue(const DigitValueQuestion& question, const QString& typed);

}  // namespace melvarin
