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
// digits ("ثلاثة  و 25 "). The words are those of floor(n) and the hundredths those of n
// written with two decimals, each taken on its own (2.999 gives "اثنان "). Empty text for 0
// and for n outside 0 .. below 1,000,000,000,000 (negative, too large, not a number).
QString NumberToArabicWords(double n);

}  // namespace melvarin
