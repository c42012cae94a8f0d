/*
 * Tests the question models behind the multiplication and division kinds without widgets. Each
 * kind's generate gets scripted draws and a ShufflePool place, and the tests check the numbers
 * drawn, the keys derived from them, how far the pool place moves and how typed text is judged.
 * Judging rows cover blanks, a decimal point, commas, empty text and a 400-digit number no double
 * can hold. Range tests use overManyDraws to check hundreds of draws from the program's
 * ClockRandom at once, and merchant draws are laid out by queueMerchant.
 */
#include <gtest/gtest.h>

#include <set>

#include "skilltests/first_half/MerchantQuestion.h"
#include "skilltests/first_half/MultiplicationQuestions.h"
#include "skilltests/frame/ShufflePool.h"
#include "support/PoolDraws.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Far above the largest double, so every judge is checked to reject an oversized answer rather
// than accept it.
const QString kHuge = QString(400, QLatin1Char('9'));

::testing::AssertionResult within(int v, int lo, int hi) {
    if (v >= lo && v <= hi) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << v << " outside " << lo << ".." << hi;
}

// Draws many questions of a kind with the program's generator, the pool place kept as
// the window keeps it, and checks each; stops at the first that fails.
template <class Question, class Check>
void overManyDraws(int count, Check check) {
    ClockRandom random(count);
    ShufflePool pool;
    // Stops at the first failure so one bad draw does not repeat its failure hundreds of times.
    for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
        // Each generate advances the place by one to four steps, per the tests below, so without
        // this reset the place would soon pass 88.
        if (pool.shuffleIndex > 88) pool.shuffleIndex = 0;
        check(Question::generate(pool, random));
    }
}

TEST(MultiplicationProperties, DrawsOneOfTheFirstThreeExpressions) {
    struct Row {
        double r;
        int shown;
        int key;
    };
    // Draws below a third give expression 0 with key 264, 0.34 and 0.5 give expression 1 with key
    // 124, and 0.67 and the top draw give expression 2 with key 60. Every generate reseeds exactly
    // once.
    for (const Row row : {Row{0.0, 0, 264}, Row{0.34, 1, 124}, Row{0.5, 1, 124}, Row{0.67, 2, 60},
                          Row{kTopDraw, 2, 60}}) {
        ScriptedRandom random{row.r};
        const auto q = MultiplicationPropertiesQuestion::generate(random);
        EXPECT_EQ(q.shown, row.shown) << row.r;
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_TRUE(q.isRight(QString::number(row.key)));
    }
    // 1240 is ten times expression 1's key and matches none of the three drawn keys; the Judging
    // rows reject it for expression 2.
    EXPECT_EQ(MultiplicationPropertiesQuestion::result(3), 1240);

    // 300 clock-seeded draws must reach all three expressions and no other.
    ClockRandom random(11);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(MultiplicationPropertiesQuestion::generate(random).shown);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(MultiplicationProperties, Judging) {
    struct Row {
        int shown;
        QString typed;
        bool right;
    };
    // Blanks inside the number and a ".0" fraction are accepted. Another expression's key, empty
    // text, the 400-digit number and Arabic words are not.
    const Row rows[] = {
        {0, QStringLiteral("264"), true},
        {0, QStringLiteral(" 2 64 "), true},
        {0, QStringLiteral("264.0"), true},
        {0, QStringLiteral("124"), false},
        {1, QStringLiteral("124"), true},
        {2, QStringLiteral("60"), true},
        {2, QStringLiteral("1240"), false},
        {2, QString(), false},
        {2, kHuge, false},
        {1, QStringLiteral("مئة"), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MultiplicationPropertiesQuestion{row.shown}.isRight(row.typed), row.right)
            << row.shown << " " << row.typed.toStdString();
}

// With the place at 5, the factors come from places 5 and 6 and the place ends at 7; their product
// 123 × 456 = 56088 is the key.
TEST(LongMultiplication, TakesTwoPlacesOfOnePool) {
    ScriptedRandom random;
    queuePlacing(random, 100, 999, {{5, 123}, {6, 456}});
    ShufflePool pool;
    pool.shuffleIndex = 5;
    const auto q = LongMultiplicationQuestion::generate(pool, random);
    EXPECT_EQ(q.first, 123);
    EXPECT_EQ(q.second, 456);
    EXPECT_EQ(pool.shuffleIndex, 7);
    EXPECT_EQ(random.remaining(), 0u);

    struct Row {
        QString typed;
        bool right;
    };
    for (const Row& row :
         {Row{QStringLiteral("56088"), true}, Row{QStringLiteral("56088.0"), true},
          Row{QStringLiteral("56,088"), false}, Row{QStringLiteral("56089"), false},
          Row{QString(), false}, Row{kHuge, false}})
        EXPECT_EQ(q.isRight(row.typed), row.right) << row.typed.toStdString();
}

// Both factors must lie in 100..999 and differ. More than 450 distinct ordered pairs from 500
// draws shows the draws vary.
TEST(LongMultiplication, TwoDifferentThreeDigitFactors) {
    std::set<std::pair<int, int>> questions;
    overManyDraws<LongMultiplicationQuestion>(500, [&](const LongMultiplicationQuestion& q) {
        EXPECT_TRUE(within(q.first, 100, 999));
        EXPECT_TRUE(within(q.second, 100, 999));
        EXPECT_NE(q.first, q.second);
        questions.insert({q.first, q.second});
    });
    EXPECT_GT(questions.size(), 450u);
}

TEST(DivisionWithRemainder, Judging) {
    ScriptedRandom random;
    queuePlacing(random, 10, 99, {{0, 40}});
    queuePlacing(random, 1000, 9999, {{1, 1000}});
    ShufflePool pool;
    // The divisor comes from place 0 and the dividend from place 1, leaving the place at 2; 1000 ÷
    // 40 = 25 exactly.
    const auto exact = DivisionWithRemainderQuestion::generate(pool, random);
    EXPECT_EQ(exact.divisor, 40);
    EXPECT_EQ(exact.dividend, 1000);
    EXPECT_EQ(pool.shuffleIndex, 2);
    // Built directly without drawing: 4567 = 34 × 134 + 11.
    const DivisionWithRemainderQuestion withRemainder{34, 4567};

    struct Row {
        const char* name;
        // A reference is valid here because exact and withRemainder outlive the rows array.
        const DivisionWithRemainderQuestion& q;
        QString quotient;
        QString remainder;
        bool right;
    };
    // An empty remainder box reads as 0. That is right for the exact question and wrong where the
    // true remainder is 11.
    const Row rows[] = {
        {"exact, empty remainder", exact, QStringLiteral("25"), QString(), true},
        {"exact, remainder 0", exact, QStringLiteral("25"), QStringLiteral("0"), true},
        {"smaller quotient, remainder the divisor", exact, QStringLiteral("24"),
         QStringLiteral("40"), false},
        {"quotient with a fraction", exact, QStringLiteral("24.5"), QStringLiteral("20"), false},
        {"negative remainder", exact, QStringLiteral("26"), QStringLiteral("-40"), false},
        {"true quotient and remainder", withRemainder, QStringLiteral("134"), QStringLiteral("11"),
         true},
        {"remainder left out", withRemainder, QStringLiteral("134"), QString(), false},
        {"remainder above the divisor", withRemainder, QStringLiteral("133"), QStringLiteral("45"),
         false},
        {"quotient too large for a double", withRemainder, kHuge, QStringLiteral("11"), false},
        {"both out of range", withRemainder, kHuge, QStringLiteral("-") + kHuge, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.q.isRight(row.quotient, row.remainder), row.right) << row.name;
}

TEST(DivisionWithRemainder, DrawsWithinTheirRanges) {
    overManyDraws<DivisionWithRemainderQuestion>(500, [](const DivisionWithRemainderQuestion& q) {
        EXPECT_TRUE(within(q.divisor, 10, 99));
        EXPECT_TRUE(within(q.dividend, 1000, 9999));
        // Each drawn pair must be right when answered with C++ integer / and %, tying the judge to
        // truncating division.
        EXPECT_TRUE(q.isRight(QString::number(q.dividend / q.divisor),
                              QString::number(q.dividend % q.divisor)));
    });
}

TEST(DivisionCheck, KeysAreTheFirstRowsNumbers) {
    ScriptedRandom random;
    queuePlacing(random, 10, 99, {{3, 34}});
    queuePlacing(random, 1000, 9999, {{4, 4567}});
    ShufflePool pool;
    pool.shuffleIndex = 3;
    // The divisor comes from place 3 and the dividend from place 4, and the place ends at 5. 4567
    // = 34 × 134 + 11 gives quotient 134 and remainder 11.
    const auto q = DivisionCheckQuestion::generate(pool, random);
    EXPECT_EQ(q.divisor, 34);
    EXPECT_EQ(q.dividend, 4567);
    EXPECT_EQ(q.quotient, 134);
    EXPECT_EQ(q.remainder, 11);
    EXPECT_EQ(pool.shuffleIndex, 5);

    struct Row {
        QStringList typed;
        int firstWrong;
    };
    // -1 means dividend, divisor and remainder all match; otherwise the index of the first
    // mismatch. The quotient 134 typed as divisor fails at 1, a comma at 0, and an empty or
    // 400-digit remainder at 2.
    const Row rows[] = {
        {{"4567", "34", "11"}, -1}, {{" 4567", "34.0", "11"}, -1}, {{"4567", "134", "11"}, 1},
        {{"4,567", "34", "11"}, 0}, {{"4567", "34", ""}, 2},       {{"4567", "34", kHuge}, 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(q.firstWrongBox(row.typed), row.firstWrong) << row.typed.join(',').toStdString();
}

TEST(DivisionCheck, DrawsWithinTheirRanges) {
    overManyDraws<DivisionCheckQuestion>(500, [](const DivisionCheckQuestion& d) {
        EXPECT_TRUE(within(d.divisor, 10, 99));
        EXPECT_TRUE(within(d.dividend, 1000, 9999));
        EXPECT_EQ(d.quotient * d.divisor + d.remainder, d.dividend);
        EXPECT_LT(d.remainder, d.divisor);
    });
}

TEST(QuotientEstimate, KeysOfTheRoundedNumbers) {
    struct Row {
        int dividend;
        int divisor;
        std::vector<int> keys;
    };
    // The dividend rounds to the nearest thousand and the divisor to the nearest ten, halves going
    // up: 4500 → 5000, 45 → 50, 9500 → 10000, 95 → 100, 1499 → 1000, 14 → 10. The last two keys
    // divide the rounded numbers, e.g. 5000 = 30 × 166 + 20.
    const Row rows[] = {
        {4567, 34, {5000, 30, 166, 20}},
        {4500, 45, {5000, 50, 100, 0}},
        {9500, 95, {10000, 100, 100, 0}},
        {1499, 14, {1000, 10, 100, 0}},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        queuePlacing(random, 10, 99, {{7, row.divisor}});
        queuePlacing(random, 1000, 9999, {{8, row.dividend}});
        ShufflePool pool;
        pool.shuffleIndex = 7;
        const auto q = QuotientEstimateQuestion::generate(pool, random);
        EXPECT_EQ(q.dividend, row.dividend);
        EXPECT_EQ(q.divisor, row.divisor);
        EXPECT_EQ((std::vector<int>{q.roundedDividend, q.roundedDivisor, q.quotient, q.remainder}),
                  row.keys)
            << row.dividend;
        EXPECT_EQ(pool.shuffleIndex, 8) << "advanced after the divisor only";
    }

    // firstWrongBox compares rounded dividend, rounded divisor, quotient and remainder in that
    // order, so typing the drawn 4500 fails at box 0.
    const QuotientEstimateQuestion q{4500, 45, 5000, 50, 100, 0};
    EXPECT_EQ(q.firstWrongBox({"5000", "50", "100", ""}), -1) << "an empty remainder box is 0";
    EXPECT_EQ(q.firstWrongBox({"4500", "45", "100", "0"}), 0) << "the numbers as drawn";
    EXPECT_EQ(q.firstWrongBox({"5000", "50", "101", "0"}), 2);
}

TEST(QuotientEstimate, RoundedNumbersWithinTheirRanges) {
    // Rounded values are multiples of 10 and 1000 within 5 and 500 of the drawn numbers, and the
    // rounded division must be exact with its remainder.
    overManyDraws<QuotientEstimateQuestion>(1000, [](const QuotientEstimateQuestion& q) {
        EXPECT_TRUE(within(q.divisor, 10, 99));
        EXPECT_EQ(q.roundedDivisor % 10, 0);
        EXPECT_LE(std::abs(q.roundedDivisor - q.divisor), 5);
        EXPECT_TRUE(within(q.dividend, 1000, 9999));
        EXPECT_EQ(q.roundedDividend % 1000, 0);
        EXPECT_LE(std::abs(q.roundedDividend - q.dividend), 500);
        EXPECT_EQ(q.quotient * q.roundedDivisor + q.remainder, q.roundedDividend);
    });
}

// Draws for a merchant problem starting at pool place s.
void queueMerchant(ScriptedRandom& random, int s, int phones, int price, int gift, int families) {
    // Phones and price take places s and s + 1 in 100..899; the gift takes s + 2 in 1000..9999,
    // and the families take s + 3 in 10..99.
    queuePlacing(random, 100, 899, {{s, phones}, {s + 1, price}});
    queuePlacing(random, 1000, 9999, {{s + 2, gift}});
    queuePlacing(random, 10, 99, {{s + 3, families}});
}

TEST(MerchantProblem, NumbersAndKeys) {
    ScriptedRandom random;
    queueMerchant(random, 10, 120, 250, 1000, 99);
    ShufflePool pool;
    pool.shuffleIndex = 10;
    const auto q = MerchantQuestion::generate(pool, random);
    EXPECT_EQ(q.phones, 120);
    EXPECT_EQ(q.unitPrice, 250);
    EXPECT_EQ(q.saleSum, 33000);
    EXPECT_EQ(q.gift, 1000);
    EXPECT_EQ(q.families, 99);
    // Cost 120 × 250 = 30000, the sale sum 33000 minus the cost gives profit 3000, and the gift
    // 1000 = 99 × 10 + 10 gives share 10 and left 10.
    EXPECT_EQ((std::vector<int>{q.cost(), q.profit(), q.share(), q.left()}),
              (std::vector<int>{30000, 3000, 10, 10}));
    EXPECT_EQ(pool.shuffleIndex, 14);

    struct Row {
        const char* name;
        QStringList typed;
        int firstWrong;
    };
    // A ".0" fraction and surrounding blanks pass. "3,000" fails at box 1, an empty list at box 0
    // and the 400-digit remainder at box 3.
    const Row rows[] = {
        {"all right", {"30000", "3000", "10", "10"}, -1},
        {"point and blank", {"30000", "3000.0", " 10", "10 "}, -1},
        {"comma", {"30000", "3,000", "10", "10"}, 1},
        {"wrong cost and remainder", {"3000", "3000", "10", "9"}, 0},
        {"empty boxes", {}, 0},
        {"too large", {"30000", "3000", "10", kHuge}, 3},
    };
    for (const Row& row : rows) EXPECT_EQ(q.firstWrongBox(row.typed), row.firstWrong) << row.name;
}

TEST(MerchantProblem, StartPast86BeginsAgainAtTheFirstPlace) {
    struct Row {
        int start;
        int used;
    };
    // A start of 86 still uses places 86..89, while 87 and 88 begin again at place 0; in each row
    // the place ends four past the first place used.
    for (const Row row : {Row{86, 86}, Row{87, 0}, Row{88, 0}}) {
        ScriptedRandom random;
        queueMerchant(random, row.used, 321, 654, 7777, 55);
        ShufflePool pool;
        pool.shuffleIndex = row.start;
        const auto q = MerchantQuestion::generate(pool, random);
        EXPECT_EQ(q.families, 55) << row.start;
        EXPECT_EQ(q.gift, 7777) << row.start;
        EXPECT_EQ(pool.shuffleIndex, row.used + 4);
    }
}

TEST(MerchantProblem, DrawsWithinTheirRanges) {
    overManyDraws<MerchantQuestion>(400, [](const MerchantQuestion& q) {
        EXPECT_TRUE(within(q.phones, 100, 899));
        EXPECT_TRUE(within(q.unitPrice, 100, 899));
        EXPECT_NE(q.phones, q.unitPrice);
        EXPECT_TRUE(within(q.gift, 1000, 9999));
        EXPECT_TRUE(within(q.families, 10, 99));
        // Profit is phones times the unit price divided by 10 in integers: 120 phones at 250 give
        // 120 × 25 = 3000.
        EXPECT_EQ(q.profit(), q.phones * (q.unitPrice / 10));
        EXPECT_EQ(q.share() * q.families + q.left(), q.gift);
    });
}

}  // namespace
