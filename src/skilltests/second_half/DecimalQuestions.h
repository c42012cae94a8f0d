#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace melvarin {

class Random;
class ShufflePool;

// A number kept to at most three decimals, as the decimal questions show their numbers.
double toThousandths(double value);

// How a kind draws each of its numbers afresh: the generator is reseeded, then
// r × span + low is kept either to thousandths (divided by 1000 first) or to the nearest
// whole number, a half going to the even one.
struct NumberRange {
    double span;
    double low;
    bool thousandths;
};
double drawNumber(Random& random, const NumberRange& range);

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

// Four numbers to be written in ascending order; in the second half from 0.1 to 10.099.
struct OrderNumbersQuestion {
    std::array<QString, 4> shown;  // as drawn
    QStringList keys;              // ascending; equal numbers keep their drawn order
};
inline constexpr NumberRange kDecimalsToOrder{9999, 100, true};
OrderNumbersQuestion makeOrderNumbers(Random& random, const NumberRange& range = kDecimalsToOrder);

// One row of a rounding question: a number taken from a fresh shuffle of lo..hi, times
// `scale`, to be rounded half up to `decimals` places (negative: tens, hundreds, ...).
struct RoundingRow {
    const char* titleName;
    const char16_t* title;
    int box;  // index of the row's answer box Te1
    int lo;
    int hi;
    double scale;
    int decimals;
};
// In the second half, one number to round to the whole and one to the tenth, 0.1 to 9.999.
extern const std::vector<RoundingRow> kDecimalRounding;

struct RoundNumbersQuestion {
    QStringList shown;
    QStringList keys;
};
// Takes the number of each row from a fresh shuffle at the pool's position, moving the
// position one on between rows: it ends at the row count less one further.
RoundNumbersQuestion makeRoundNumbers(ShufflePool& pool, Random& random,
                                      const std::vector<RoundingRow>& rows = kDecimalRounding);

// A sum of two numbers and the difference of two others; the upper number of the
// difference is never the smaller. In the second half each is from 10 to 1009.999.
struct SumAndDifferenceQuestion {
    std::array<QString, 4> shown;  // the two added, then the two subtracted
    QStringList keys;              // the sum, the difference
};
inline constexpr NumberRange kDecimalsToAdd{999999, 10000, true};
SumAndDifferenceQuestion makeSumAndDifference(Random& random,
                                              const NumberRange& range = kDecimalsToAdd);

}  // namespace melvarin
