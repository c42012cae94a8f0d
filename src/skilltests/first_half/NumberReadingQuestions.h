#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

class Random;

// A whole number shown in words, to be typed in digits.
struct NumberFromWordsQuestion {
    QString words;
    QString key;  // the number in plain digits
};
// Where a window draws its numbers from: floor(r * scale + offset). The default is the
// grade-5 window's eight to ten digits.
struct NumberDraw {
    double scale = 999999999.0;
    double offset = 10000000.0;
};
NumberFromWordsQuestion generateNumberFromWords(Random& random, const NumberDraw& draw = {});
Verdict judgeNumberFromWords(const NumberFromWordsQuestion& question, const QString& typed);

// How many digits a window's row holds and where its coloured digit may stand:
// place = floor(r * placeScale + placeOffset). The default is the grade-5 window's nine
// digits, coloured from the hundreds to the hundred millions.
struct DigitRowShape {
    int count = 9;
    double placeScale = 7;
    double placeOffset = 2;
};

// Digits from 1 to 9, digit i standing at place 10^i, one of them coloured.
struct DigitRow {
    int place = 0;  // the coloured digit's place
    std::vector<int> digits;
};
// Draws the coloured place first, then the digits from the units up.
DigitRow drawDigitRow(Random& random, const DigitRowShape& shape = {});

// Which place the coloured digit stands at.
struct PlaceValueChoiceQuestion {
    DigitRow row;
    QString key;  // the coloured place, as text
};
PlaceValueChoiceQuestion generatePlaceValueChoice(Random& random, const DigitRowShape& shape = {});
// `chosen` is the place whose option is selected, -1 when none is.
Verdict judgePlaceValueChoice(const PlaceValueChoiceQuestion& question, int chosen);
// The names of the places 10^0 to 10^8, as the options are captioned.
const QStringList& placeNames();

// What the coloured digit stands for.
struct DigitValueQuestion {
    DigitRow row;
    QString key;  // the digit times its place value, in plain digits
};
DigitValueQuestion generateDigitValue(Random& random, const DigitRowShape& shape = {});
Verdict judgeDigitValue(const DigitValueQuestion& question, const QString& typed);

}  // namespace melvarin
