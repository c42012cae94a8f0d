/*
 * Table tests for the helpers that turn text into numbers and back. numericValue reads only the
 * leading number, passing over blanks inside it and taking Arabic-Indic and Extended Arabic-Indic
 * digits as digits. holdsNumber tells whether such a leading number exists. sameNumber compares a
 * typed answer with a key by its digits. numberText writes whole numbers without an exponent, and
 * the rounding helpers send ties to even and clamp to 16 bits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/NumericText.h"

using namespace melvarin;

TEST(NumericValue, ReadsTheLeadingNumber) {
    struct Row {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number. So "1,000" gives 1 at
    // the comma, "1.2.3" gives 1.2 at the second point, and "12abc34" gives 12, while the blanks
    // in " 4 2 " are passed over and give 42.
    const Row rows[] = {{"", 0},        {"abc", 0},      {"42", 42},     {" 4 2 ", 42},
                        {"1,000", 1},   {"-3.5x", -3.5}, {"1.2.3", 1.2}, {"5      ", 5},
                        {"\t7\n", 7},   {"+8", 8},       {".5", 0.5},    {"-", 0},
                        {"12abc34", 12}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(numericValue(QString::fromLatin1(row.text)), row.value) << row.text;
    // Four hundred nines exceed the largest double, so the value is infinite, not clamped.
    EXPECT_TRUE(std::isinf(numericValue(QString(400, QLatin1Char('9')))));
    // Below the smallest double a number is 0, not out of range.
    const QString tiny = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('1');
    EXPECT_EQ(numericValue(tiny), 0.0);
    EXPECT_EQ(numericValue(QLatin1Char('-') + tiny), 0.0);
}

TEST(NumericValue, ReadsArabicIndicDigitsAsDigits) {
    struct Row {
        const char16_t* text;
        double value;
    };
    // Both digit sets may be mixed with Latin digits in one number, as the 123 row shows, and a
    // comma ends the number just as it does with Latin digits.
    const Row rows[] = {
        {u"٤٥", 45},
        {u"۴۵", 45},
        {u"٠", 0},
        {u"٩٨٧٦٥٤٣٢١٠", 9876543210},
        {u"۰۱۲۳۴۵۶۷۸۹", 123456789},
        {u"-٧", -7},
        {u"٣.٥", 3.5},
        {u" ٤ ٥ ", 45},
        {u"1٢۳", 123},
        {u"٤٥abc", 45},
        {u"١,٠٠٠", 1},
    };
    for (const Row& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        EXPECT_DOUBLE_EQ(numericValue(text), row.value) << text.toStdString();
        EXPECT_TRUE(holdsNumber(text)) << text.toStdString();
    }
}

TEST(HoldsNumber, OnlyATextWithALeadingNumber) {
    struct Row {
        const char16_t* text;
        bool holds;
    };
    // A sign or a point with no digit after it, or a lone separator, holds no number. ".5" and
    // "-0" do, and trailing letters do not matter once a digit leads.
    const Row rows[] = {{u"", false},    {u"   ", false}, {u"abc", false}, {u"-", false},
                        {u".", false},   {u"+.", false},  {u"x5", false},  {u"٫", false},
                        {u"0", true},    {u" 7", true},   {u".5", true},   {u"-0", true},
                        {u"3abc", true}, {u"٠", true}};
    for (const Row& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        EXPECT_EQ(holdsNumber(text), row.holds) << '"' << text.toStdString() << '"';
    }
}

// A typed answer against a key, digit for digit: one rule, the number read from the text is
// the key's number exactly; zeros after the point change nothing, any other digit there does.
TEST(SameNumber, ATypedAnswerIsTheKeysNumberExactly) {
    struct Row {
        const char16_t* typed;
        const char* key;
        bool same;
    };
    // These rows show the comparison is not one of doubles. 759999999999.00005 becomes
    // 759999999999 as a double, because doubles there are about 0.00012 apart, and
    // 9007199254740993 (2^53 + 1) becomes 2^53. Yet both must differ from their keys.
    const Row rows[] = {
        {u"759999999999", "759999999999", true},
        {u"759999999999.00005", "759999999999", false},
        {u"900000000000.00005", "900000000000", false},
        {u"7000.00000000000001", "7000", false},
        {u"759999999999.0", "759999999999", true},
        {u"759999999999.000", "759999999999", true},
        {u"  ٧٥٩٩٩٩٩٩٩٩٩٩ ", "759999999999", true},
        {u"۷۵۹۹۹۹۹۹۹۹۹۹", "759999999999", true},
        {u"0759999999999", "759999999999", true},
        {u"+12", "12", true},
        {u"-0", "0", true},
        {u"", "0", true},
        {u"abc", "100", false},
        {u"9007199254740993", "9007199254740992", false},
        {u"0.50", "0.5", true},
        {u".5", "0.5", true},
        {u"0.05", "0.5", false},
        {u"-12", "12", false},
    };
    for (const Row& row : rows) {
        const QString typed = QString::fromUtf16(row.typed);
        EXPECT_EQ(sameNumber(typed, QLatin1String(row.key)), row.same)
            << '"' << typed.toStdString() << "\" against " << row.key;
    }
}

TEST(NumberText, PlatformDefaultTextOfANumber) {
    struct Row {
        double value;
        const char* text;
    };
    // Fractions keep 15 significant digits, so 2/3 gives 0.666666666666667, and whole numbers up
    // to 1e20 are written out in full.
    const Row rows[] = {{0, "0"},
                        {12, "12"},
                        {-7, "-7"},
                        {0.5, "0.5"},
                        {2.0 / 3, "0.666666666666667"},
                        {1.0 / 7, "0.142857142857143"},
                        {6.571, "6.571"},
                        {123456789012.0, "123456789012"},
                        {10000000, "10000000"},
                        {1e15, "1000000000000000"},
                        {-1e16, "-10000000000000000"},
                        {1e20, "100000000000000000000"}};
    for (const Row& row : rows)
        EXPECT_EQ(numberText(row.value), QString::fromLatin1(row.text)) << row.text;
}

// 1e16 + 2 is exactly a double, since doubles near 1e16 are 2 apart, so reading its text back must
// give the very same value.
TEST(NumberText, WholeNumbersReadBackAsTheSameNumber) {
    // Whole numbers never take an exponent form, which the leading-number reading would
    // cut at the "e" (1e+16 would read back as 1).
    for (double v : {10000000.0, 9999999.0, 1e15, 1e16 + 2, 123456789012345678.0, 1e22})
        EXPECT_EQ(numericValue(numberText(v)), v) << numberText(v).toStdString();
}

// Ties go to the even neighbour on both sides of zero: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
TEST(Rounding, HalvesGoToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    // A value beyond the 16-bit range is clamped to 32767, the largest qint16, not wrapped.
    EXPECT_EQ(toInt16(40000), 32767);
}
