#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace melvarin {

class Random;
class ShufflePool;

// A number kept to at most three decimals, as the decimal questions show their numbers.
double toThousandths(double value);

// A decimal read in Arabic words: a whole part from 1 to 99 and a decimal part from 1 to 998,
// read as tenths below 10, hundredths below 100 and thousandths from there on.
struct DecimalFromWordsQuestion {
    int whole = 0;
    int decimals = 0;
    QString words;
    QString key;
};
DecimalFromWordsQuestion makeDecimalFromWords(Random& random);
// The typed number and the key are compared as the texts of their values, so trailing
// zeros do not matter.
bool judgeDecimalFromWords(const DecimalFromWordsQuestion& question, const QString& typed);

// The place-value choice over a number with three whole and three decimal places: digit i
// stands for 10 to the power i - 3, and option i names that place.
struct DecimalPlaceValueQuestion {
    static constexpr int kDigits = 6;
    std::array<int, kDigits> digits{};  // 1 to 9 each, digits[0] the thousandths
    int coloured = -1;                  // the place whose digit is green: 2 to 5
    QString key;                        // the option that names it
};
DecimalPlaceValueQuestion makeDecimalPlaceValue(Random& random);
// `chosen` is the selected option, -1 when none.
bool judgeDecimalPlaceValue(const DecimalPlaceValueQuestion& question, int chosen);

// Four numbers from 0.1 to 10.099 to be written in ascending order.
struct OrderNumbersQuestion {
    std::array<QString, 4> shown;  // as drawn
    QStringList keys;              // ascending; equal numbers keep their drawn order
};
OrderNumbersQuestion makeOrderNumbers(Random& random);

// One number to round to the whole and one to the tenth, from 0.1 to 9.999.
struct RoundNumbersQuestion {
    std::array<QString, 2> shown;
    QStringList keys;
};
// Takes each number from a fresh shuffle of 100..9999 (in thousandths) at the pool's
// position, and leaves the position one further on.
RoundNumbersQuestion makeRoundNumbers(ShufflePool& pool, Random& random);

// A sum of two numbers and the difference of two others, each from 10 to 1009.999; the
// upper number of the difference is never the smaller.
struct SumAndDifferenceQuestion {
    std::array<QString, 4> shown;  // the two added, then the two subtracted
    QStringList keys;              // the sum, the difference
};
SumAndDifferenceQuestion makeSumAndDifference(Random& random);

}  // namespace melvarin
