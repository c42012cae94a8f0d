#include <gtest/gtest.h>

#include <cmath>

#include "data/NumericText.h"

using namespace melvarin;

TEST(NumericValue, ReadsTheLeadingNumber) {
    struct Row {
        const char* text;
        double value;
    };
    const Row rows[] = {{"", 0},        {"abc", 0},      {"42", 42},     {" 4 2 ", 42},
                        {"1,000", 1},   {"-3.5x", -3.5}, {"1.2.3", 1.2}, {"5      ", 5},
                        {"\t7\n", 7},   {"+8", 8},       {".5", 0.5},    {"-", 0},
                        {"12abc34", 12}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(numericValue(QString::fromLatin1(row.text)), row.value) << row.text;
    EXPECT_TRUE(std::isinf(numericValue(QString(400, QLatin1Char('9')))));
    // Below the smallest double a number is 0, not out of range.
    const QString tiny = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('1');
    EXPECT_EQ(numericValue(tiny), 0.0);
    EXPECT_EQ(numericValue(QLatin1Char('-') + tiny), 0.0);
}

TEST(NumberText, PlatformDefaultTextOfANumber) {
    struct Row {
        double value;
        const char* text;
    };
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

TEST(NumberText, WholeNumbersReadBackAsTheSameNumber) {
    // Whole numbers never take an exponent form, which the leading-number reading would
    // cut at the "e" (1e+16 would read back as 1).
    for (double v : {10000000.0, 9999999.0, 1e15, 1e16 + 2, 123456789012345678.0, 1e22})
        EXPECT_EQ(numericValue(numberText(v)), v) << numberText(v).toStdString();
}

TEST(Rounding, HalvesGoToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(toInt16(40000), 32767);
}
