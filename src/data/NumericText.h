#pragma once

#include <QString>

namespace melvarin {

// The value of a digit as pupils type it: the Latin digits and both Arabic-Indic sets
// (U+0660..U+0669 and the extended U+06F0..U+06F9); -1 for any other character.
int digitOf(QChar ch);

// The numeric value of a typed or stored text: blanks are skipped wherever they stand;
// the longest leading number (optional sign, digits, at most one point) is read; a text
// without a leading number is 0. Digits are the Latin ones and the Arabic-Indic ones
// (٠ to ٩ and the extended ۰ to ۹) that an Arabic keyboard types, in any mix.
// A number too large for a double reads as infinity, which no answer equals; one too
// small for it reads as 0.
double numericValue(const QString& text);

// A number read from a text as numericValue reads it, but exactly, with no double's rounding:
// its sign, its digits with no leading zeros and no point, and how many of them stand after
// the point, trailing zeros there dropped. Zero has no digits and no sign; a text without a
// number reads as zero.
struct ExactNumber {
    bool negative = false;
    QString digits;
    int decimals = 0;
    bool operator==(const ExactNumber&) const = default;
};
ExactNumber exactNumber(const QString& text);

// Whether a typed answer is the number of a key (a number text), digit for digit. One rule
// for every typed answer: the number read from the text must be the key's number exactly,
// so "12.0" and "12.000" are 12 (zeros after the point change no number), while
// "12.00005", however many zeros stand before its 5, is not, even where a double could not
// tell the two apart.
bool sameNumber(const QString& typed, const QString& key);
// The same against a key held as a number (its number text).
bool sameNumber(const QString& typed, double key);

// Whether a text holds a leading number as numericValue reads it: false for an empty text,
// blanks only, or a text that starts with anything but a number ("abc", "-", ".").
bool holdsNumber(const QString& text);

// A number as written into captions, boxes and answer keys: whole numbers as plain digits
// of any length (10000000 gives "10000000"), other values with at most 15 significant
// digits and no trailing zeros (2/3 gives 0.666666666666667).
QString numberText(double value);

// The grade or class a text names: its numeric value when that is a whole number from 1 to 6,
// otherwise 0.
int wholeOneToSix(const QString& text);

// Nearest whole number, an exact half going to the even neighbour.
int roundHalfEven(double value);

// Nearest whole number held in the 16-bit range, for values stored in 16-bit fields.
int toInt16(double value);

}  // namespace melvarin
