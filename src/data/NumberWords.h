#pragma once

#include <QString>

namespace melvarin {

// Largest whole number the words can spell: twelve digits, up to the billions.
inline constexpr qint64 kLargestSpelledNumber = 999'999'999'999;

// The Arabic words of a whole number from 0 to 999,999,999,999, with no trailing blank.
// 0 gives empty text, and so does a number outside that range: a wrong word is worse in a
// question than no words at all.
QString IntegerToArabicWords(qint64 n);

// The words of n's whole part followed by one blank; hundredths that are not zero follow in
// digits ("ثلاثة  و 25 "). n is first rounded to hundredths, so the words and the digits
// always describe the same value. Empty text for 0 and for n outside 0 .. 999,999,999,999.99
// (negative, too large, not a number).
QString NumberToArabicWords(double n);

}  // namespace melvarin
