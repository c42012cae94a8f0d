/*
 * Checks typedWhole, which reads a typed text as an exact whole number, and typedFractionIs, which
 * compares a typed numerator and denominator with a key fraction given as two decimal texts.
 */
#include <gtest/gtest.h>

#include "skilltests/frame/FractionValue.h"

using namespace melvarin;

namespace {

// Only a leading number is read, so "3abc" and "1e5" stop at the first letter and give 3 and 1.
// The value must be whole: "3.0" passes, while "2.5" and a 1 in the seventeenth decimal do not. It
// must also be below 10^18. 2^53 + 1 comes back exact, so the reading does not pass through a
// double.
TEST(TypedWhole, OnlyAWholeNumberThatIsExact) {
    struct Row {
        const char16_t* text;
        std::optional<long long> whole;
    };
    const Row rows[] = {
        {u"12", 12},
        {u" -7 ", -7},
        {u"3.0", 3},
        {u"٤٥", 45},
        {u"3abc", 3},
        {u"2.5", {}},
        {u"", {}},
        {u"abc", {}},
        {u"-", {}},
        {u"9007199254740992", 9007199254740992LL},
        {u"9007199254740993", 9007199254740993LL},
        {u"999999999999999999", 999999999999999999LL},
        {u"1000000000000000000", {}},
        {u"12.00000000000000001", {}},
        {u"1e5", 1},
    };
    for (const Row& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        EXPECT_EQ(typedWhole(text), row.whole) << '"' << text.toStdString() << '"';
    }
}

// Equality is exact. 3000000000000001/9000000000000003 equals 1/3 even though the cross products
// overflow 64 bits, while a fifteen-digit 0.333… does not. Decimals over decimals are compared by
// value. A zero denominator or a number too large for the integers is never equal.
TEST(FractionValue, TypedFractionsAgainstExactKeys) {
    struct Row {
        const char* name;
        const char16_t* numerator;
        const char16_t* denominator;
        const char* keyNumerator;
        const char* keyDenominator;
        bool same;
    };
    const Row rows[] = {
        {"the key itself", u"6", u"20", "6", "20", true},
        {"reduced", u"3", u"10", "6", "20", true},
        {"signs on both", u"-3", u"-10", "6", "20", true},
        {"sign on one", u"-3", u"10", "6", "20", false},
        {"negative key", u"19", u"-14", "-19", "14", true},
        {"near but not equal", u"-15", u"11", "-19", "14", false},
        {"zero denominator", u"0", u"0", "6", "20", false},
        {"whole over zero", u"6", u"0", "6", "20", false},
        {"products past 64 bits", u"3000000000000001", u"9000000000000003", "1", "3", true},
        {"products past 64 bits, one off", u"3000000000000001", u"9000000000000002", "1", "3",
         false},
        {"a decimal by value", u"0.3", u"1", "6", "20", true},
        {"a decimal of another value", u"0.33", u"1", "1", "3", false},
        {"a decimal over zero", u"0.3", u"0", "6", "20", false},
        {"Arabic-Indic digits", u"٣", u"١٠", "6", "20", true},
        {"a hair above, p·10^13 + 1 over q·10^13", u"70000000000001", u"60000000000000", "7", "6",
         false},
        {"the same value in terms of fourteen digits", u"70000000000000", u"60000000000000", "7",
         "6", true},
        {"a decimal of fifteen digits for a third", u"0.333333333333333", u"1", "1", "3", false},
        {"a decimal over a decimal", u"0.7", u"0.6", "7", "6", true},
        {"decimals past 64 bits in the cross products", u"0.000000000000000007",
         u"0.000000000000000006", "7", "6", true},
        {"a number too large for the integers", u"7000000000000000000", u"6000000000000000000", "7",
         "6", false},
        {"a key past 53 bits", u"9007199254740993", u"2", "9007199254740993", "2", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            typedFractionIs(QString::fromUtf16(row.numerator), QString::fromUtf16(row.denominator),
                            QLatin1String(row.keyNumerator), QLatin1String(row.keyDenominator)),
            row.same)
            << row.name;
}

}  // namespace
