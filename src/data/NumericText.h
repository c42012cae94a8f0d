#pragma once

#include <QString>

namespace melvarin {

// The numeric value of a typed or stored text: blanks are skipped wherever they stand;
// the longest leading number (optional sign, digits, at most one point) is read; a text
// without a leading number is 0. Digits are the Latin ones and the Arabic-Indic ones
// (٠ to ٩ and the extended ۰ to ۹) that an Arabic keyboard types, in any mix.
// A number too large for a double reads as infinity, which no answer equals; one too
// small for it reads as 0.
double numericValue(const QString& text);

// Whether a text holds a leading number as numericValue reads it: false for an empty text,
// blanks only, or a text that starts with anything but a number ("abc", "-", ".").
bool holdsNumber(const QString& text);

// A number as written into captions, boxes and answer keys: whole numbers as plain digits,
// other values with at most 15 significant digits and no trailing zeros (2/3 gives
// 0.666666666666667).
QString numberText(double value);

// The grade or class a text names: its numeric value when that is a whole number from 1 to 6,
// otherwise 0.
int wholeOneToSix(const QString& text);

// Nearest whole number, an exact half going to the even neighbour.
int roundHalfEven(double value);

// Nearest whole number held in the 16-bit range, for values stored in 16-bit fields.
int toInt16(double value);

}  // namespace melvarin
