/*
 * Checks the spelling of numbers as Arabic words against fixed tables, with each row's name
 * streamed into its failure message. NumberToArabicWords takes a double, and a non-empty result
 * ends with a blank. IntegerToArabicWords takes a qint64 and its result has no trailing blank.
 * Both give empty text for zero and for any input outside the domain, which runs up to
 * kLargestSpelledNumber, the largest twelve-digit number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/NumberWords.h"

using namespace melvarin;

namespace {

// One expected spelling. The name only labels a failing row, since all rows run inside one test.
struct WordsRow {
    const char* name;
    double n;
    const char* words;  // UTF-8, trailing blank included
};

// The whole part and the hundredths are spelled apart. For 2.999 the words come from 2, while its
// two-decimal text 3.00 has hundredths 00, so nothing follows the words. The 0.29 row matters
// because 0.29 * 100 is 28.999999999999996 as a double, so cutting it would give 28.
const WordsRow kNumberRows[] = {
    // The worked examples.
    {"five", 5, "خمسة "},
    {"ten takes the feminine suffix", 10, "عشرة "},
    {"eleven is fixed", 11, "احدى عشر "},
    {"twelve is fixed", 12, "اثنى عشر "},
    {"thirteen", 13, "ثلاثة عشر "},
    {"twenty-one, units first", 21, "واحد وعشرون "},
    {"one hundred", 100, "مائة "},
    {"hundred and eleven", 111, "مائة واحدى عشر "},
    {"two hundred and fifteen", 215, "مئتان وخمسة عشر "},
    {"eight hundred keeps its ya", 800, "ثمانيمائة "},
    {"one thousand", 1'000, "الف "},
    {"thousand and five", 1'005, "الف وخمسة "},
    {"two thousand", 2'000, "الفان "},
    {"three thousand", 3'000, "ثلاثة آلاف "},
    {"ten thousand is plural", 10'000, "عشرة آلاف "},
    {"eleven thousand is singular", 11'000, "احدى عشر الف "},
    {"hundred and one thousand", 101'000, "مائة وواحد الف "},
    {"one million", 1'000'000, "مليون "},
    {"three million", 3'000'000, "ثلاثة ملايين "},
    {"eleven million", 11'000'000, "احدى عشر مليون "},
    {"three billion", 3'000'000'000, "ثلاثة مليار "},
    {"every group", 1'009'999'998,
     "مليار وتسعة ملايين وتسعمائة وتسعة وتسعون الف وتسعمائة وثمانية وتسعون "},
    {"hundredths after the words", 3.25, "ثلاثة  و 25 "},
    {"hundredths alone", 0.5, "50 "},
    {"zero", 0, ""},
    // Edges.
    {"nineteen", 19, "تسعة عشر "},
    {"twenty is the tens word alone", 20, "عشرون "},
    {"ninety is the tens word alone", 90, "تسعون "},
    {"forty-five, units first", 45, "خمسة واربعون "},
    {"three hundred is one word", 300, "ثلاثمائة "},
    {"nine hundred is one word", 900, "تسعمائة "},
    {"ten million is plural", 10'000'000, "عشرة ملايين "},
    {"eleven billion has no plural", 11'000'000'000, "احدى عشر مليار "},
    {"zero groups leave no joint", 1'001'001'001, "مليار ومليون والف وواحد "},
    {"dual of every group", 2'002'002'002, "ملياران ومليونان والفان واثنان "},
    {"largest", 999'999'999'999,
     "تسعمائة وتسعة وتسعون مليار وتسعمائة وتسعة وتسعون مليون وتسعمائة وتسعة وتسعون الف "
     "وتسعمائة وتسعة وتسعون "},
    {"largest with decimals that round past it", 999'999'999'999.999,
     "تسعمائة وتسعة وتسعون مليار وتسعمائة وتسعة وتسعون مليون وتسعمائة وتسعة وتسعون الف "
     "وتسعمائة وتسعة وتسعون "},
    {"hundredths without a leading zero", 3.05, "ثلاثة  و 5 "},
    {"hundredths that n * 100 falls short of", 0.29, "29 "},
    {"more decimals round to hundredths", 2.346, "اثنان  و 35 "},
    // The words come from the whole part, the hundredths from the two-decimal text, apart.
    {"words of the whole part, not of the rounded value", 2.999, "اثنان "},
    {"a fraction that rounds to one has no words", 0.999, ""},
    {"hundredths rounded, words kept", 7.996, "سبعة "},
    // Outside the domain: no words rather than wrong ones.
    {"negative", -5, ""},
    {"thirteen digits", 1'000'000'000'000, ""},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), ""},
    {"infinity", std::numeric_limits<double>::infinity(), ""},
};

}  // namespace

// EXPECT_EQ records a failure and carries on, so every row is checked in one run. toStdString
// gives the UTF-8 bytes the rows hold.
TEST(NumberToArabicWords, SpellsTheNumber) {
    for (const WordsRow& row : kNumberRows)
        EXPECT_EQ(NumberToArabicWords(row.n).toStdString(), row.words) << row.name;
}

// The integer form marks the top of the domain: kLargestSpelledNumber is spelled, one more gives
// empty text, and so does any negative.
TEST(IntegerToArabicWords, WordsWithoutTrailingBlank) {
    struct Row {
        const char* name;
        qint64 n;
        const char* words;
    };
    const Row rows[] = {
        {"zero", 0, ""},
        {"twenty-one", 21, "واحد وعشرون"},
        {"three thousand", 3'000, "ثلاثة آلاف"},
        {"largest", kLargestSpelledNumber,
         "تسعمائة وتسعة وتسعون مليار وتسعمائة وتسعة وتسعون مليون وتسعمائة وتسعة وتسعون الف "
         "وتسعمائة وتسعة وتسعون"},
        {"thirteen digits", kLargestSpelledNumber + 1, ""},
        {"negative", -21, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IntegerToArabicWords(row.n).toStdString(), row.words) << row.name;
}
