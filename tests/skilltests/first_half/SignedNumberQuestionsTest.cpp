/*
 * Checks the signed-operations and slope-intercept question kinds at three levels: the generators
 * fed from a ShufflePool and a random source, the judge functions fed typed texts, and the frames
 * driven through a KindBench. queuePlacing scripts the draws of a shuffle of 2 to 10, so a test
 * knows which value sits at each place q2 to q10, and every number of a question is built from
 * that one arrangement. ClockRandom runs cover many draws to check the ranges a generator keeps.
 * The frame tests follow the window's order: clearAnswers, then generate, then the typed boxes
 * read by judge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FirstHalfKindsTestSupport.h"
#include "skilltests/first_half/SignedNumberFrames.h"
#include "skilltests/first_half/SignedNumberQuestions.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Shuffle(2, 10) leaving 2 to 10 in order.
const std::vector<std::pair<int, int>> kInOrder = {};

}  // namespace

// The keys show how one arrangement feeds all eight rows. In order, q2 to q10 are 2 to 10 and the
// rows work out as 2+3=5, -4+5=1, 6-7=-1, -8-9=-17, 10×7=70, -2×8=-16, 36÷9=4 and -60÷6=-10.
// Reversed, the same places give 10+9=19, -8+7=-1, 6-5=1, -4-3=-7, 2×5=10, -10×4=-40, 24÷3=8 and
// -12÷6=-2. Each dividend is its divisor times the answer, so 36 = 9×4 and 60 = 6×10.
TEST(SignedOperations, BuildsTheEightRowsFromOneArrangement) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> placed;  // q2 to q10
        std::array<int, 8> first, second;
        QStringList keys;
    };
    const Row rows[] = {
        {"2 to 10 in order",
         kInOrder,
         {2, 4, 6, 8, 10, 2, 36, 60},
         {3, 5, 7, 9, 7, 8, 9, 6},
         texts({"5", "1", "-1", "-17", "70", "-16", "4", "-10"})},
        {"reversed",
         leading({10, 9, 8, 7, 6, 5, 4, 3, 2}),
         {10, 8, 6, 4, 2, 10, 24, 12},
         {9, 7, 5, 3, 5, 4, 3, 6},
         texts({"19", "-1", "1", "-7", "10", "-40", "8", "-2"})},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        queuePlacing(random, 2, 10, row.placed);
        ShufflePool pool;
        // A place is set before generating, and the check at the end shows that generating leaves
        // shuffleIndex where it was.
        pool.shuffleIndex = 33;
        const SignedOperationsQuestion q = generateSignedOperations(random, pool);
        EXPECT_EQ(q.first, row.first) << row.name;
        EXPECT_EQ(q.second, row.second) << row.name;
        EXPECT_EQ(q.keys, row.keys) << row.name;
        EXPECT_EQ(pool.shuffleIndex, 33) << row.name;
    }
}

// Only the keys matter to the judge, so the first and second arrays are left empty. A blank
// between the sign and the digits still reads as -1. A missing sign or an empty box makes the
// whole answer Wrong, and 400 fives, too large for a double, never match a key.
TEST(SignedOperations, AllEightMustBeRight) {
    const SignedOperationsQuestion q{
        {}, {}, texts({"5", "1", "-1", "-17", "70", "-16", "4", "-10"})};
    struct Row {
        const char* name;
        QStringList typed;
        Verdict verdict;
    };
    const Row rows[] = {
        {"all eight", texts({"5", "1", "-1", "-17", "70", "-16", "4", "-10"}), Verdict::Right},
        {"blank after the sign", texts({"5", "1", "- 1", "-17", "70", "-16", "4", "-10"}),
         Verdict::Right},
        {"last sign forgotten", texts({"5", "1", "-1", "-17", "70", "-16", "4", "10"}),
         Verdict::Wrong},
        {"one box empty", texts({"5", "", "-1", "-17", "70", "-16", "4", "-10"}), Verdict::Wrong},
        {"all empty", texts({"", "", "", "", "", "", "", ""}), Verdict::Wrong},
        {"too large for a double",
         QStringList{QString(400, QLatin1Char('5'))} +
             texts({"1", "-1", "-17", "70", "-16", "4", "-10"}),
         Verdict::Wrong},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeSignedOperations(q, row.typed), row.verdict) << row.name;
}

// ClockRandom(3) gives a repeatable run of 2000 questions. Every key must be non-zero and every
// second number must lie in 2 to 10. More than 1900 distinct key sets show that the arrangement
// varies from one draw to the next.
TEST(SignedOperations, ManyDrawsGiveWholeNonZeroResults) {
    ClockRandom random(3);
    ShufflePool pool;
    std::set<QString> questions;
    for (int n = 0; n < 2000; ++n) {
        const SignedOperationsQuestion q = generateSignedOperations(random, pool);
        for (int r = 0; r < 8; ++r) {
            ASSERT_NE(q.keys[r], QStringLiteral("0"));
            ASSERT_GE(q.second[r], 2);
            ASSERT_LE(q.second[r], 10);
        }
        // Each quotient is whole: the dividend is the divisor times the result.
        ASSERT_EQ(q.first[6], q.second[6] * q.keys[6].toInt());
        // The last row's answer is the negative of its dividend over its divisor, as in -60 ÷ 6 =
        // -10, hence the minus before keys[7].
        ASSERT_EQ(q.first[7], q.second[7] * -q.keys[7].toInt());
        questions.insert(q.keys.join(QLatin1Char(' ')));
    }
    EXPECT_GT(questions.size(), 1900u);
}

// The frame is named f16. It shows first[r] in label af66_{2r} and second[r] in af66_{2r+1}: with
// the in-order arrangement, row 6 puts 36 and 9 in af66_12 and af66_13, and row 7 puts 60 and 6 in
// af66_14 and af66_15.
TEST(SignedOperationsFrame, EmptiesTheBoxesForEveryQuestion) {
    KindBench bench;
    SignedOperationsFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("f16"));
    queuePlacing(bench.random, 2, 10, kInOrder);
    frame.generate(bench.context);
    const char* shown[][2] = {{"af66_0", "2"},  {"af66_1", "3"},   {"af66_12", "36"},
                              {"af66_13", "9"}, {"af66_14", "60"}, {"af66_15", "6"}};
    for (const auto& [label, text] : shown)
        EXPECT_EQ(bench.caption(&frame, QLatin1String(label)), QLatin1String(text)) << label;
    // The signs belong to the rows: minus before the first number of rows 1, 3, 5 and 7.
    for (int minus : {5, 7, 37, 38}) EXPECT_EQ(bench.caption(&frame, named("af6", minus)), "_");
    const char* operators[][2] = {
        {"af6_6", "+"}, {"af6_14", "_"}, {"af6_22", "x"}, {"af6_30", "÷"}, {"af6_34", "÷"}};
    for (const auto& [label, text] : operators)
        EXPECT_EQ(bench.caption(&frame, QLatin1String(label)), QString::fromUtf8(text)) << label;

    const QStringList answers = texts({"5", "1", "-1", "-17", "70", "-16", "4", "-10"});
    // Row 3 is typed without its sign, so the verdict is Wrong and the box keeps the "17" that was
    // typed. Once the sign is added, the same frame judges Right.
    for (int r = 0; r < 8; ++r) bench.type(&frame, named("ts", r), r == 3 ? "17" : answers[r]);
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
    EXPECT_EQ(bench.child<QLineEdit>(&frame, QStringLiteral("ts_3"))->text(), QStringLiteral("17"));
    bench.type(&frame, QStringLiteral("ts_3"), QStringLiteral("-17"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);

    // A new question, as the window makes it: the frame's answers cleared, then generated.
    queuePlacing(bench.random, 2, 10, kInOrder);
    // This is the window's order, clearAnswers before generate, and it must leave all eight ts
    // boxes empty.
    frame.clearAnswers();
    frame.generate(bench.context);
    for (int r = 0; r < 8; ++r)
        EXPECT_TRUE(bench.child<QLineEdit>(&frame, named("ts", r))->text().isEmpty());
}

// The frame shows the points (-q2, q3) and (q4, -q5), so the slope is (-q5 - q3) / (q4 + q2) =
// -(q3 + q5) / (q2 + q4) and the intercept is q3 + slope × q2. For 2, 3, 4, 5 that gives -8/6 and
// 3 - 16/6 = 1/3. The steepest and flattest rows take the extreme sums, 19 over 5 and 5 over 19.
TEST(SlopeIntercept, KeysAreSlopeAndIntercept) {
    struct Row {
        const char* name;
        std::vector<int> front;  // q2 to q5
        double slope, intercept;
    };
    const Row rows[] = {
        {"points (-2, 3) and (4, -5)", {2, 3, 4, 5}, -8.0 / 6, 1.0 / 3},
        {"intercept zero", {2, 3, 4, 6}, -1.5, 0},
        {"steepest", {2, 9, 3, 10}, -19.0 / 5, 9 - 19.0 / 5 * 2},
        {"flattest", {10, 2, 9, 3}, -5.0 / 19, 2 - 5.0 / 19 * 10},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        queuePlacing(random, 2, 10, leading(row.front));
        ShufflePool pool;
        const SlopeInterceptQuestion q = generateSlopeIntercept(random, pool);
        EXPECT_EQ(q.coordinates,
                  (std::array<int, 4>{row.front[0], row.front[1], row.front[2], row.front[3]}))
            << row.name;
        // The keys are decimal text, so they are compared with the exact values within 1e-13,
        // while the numerator and denominator are compared as integers.
        EXPECT_NEAR(numericValue(q.slopeKey), row.slope, 1e-13) << row.name;
        EXPECT_EQ(q.slopeDenominator, row.front[0] + row.front[2]) << row.name;
        EXPECT_EQ(q.slopeNumerator, -(row.front[1] + row.front[3])) << row.name;
        EXPECT_NEAR(numericValue(q.interceptKey), row.intercept, 1e-13) << row.name;
    }
    ScriptedRandom random;
    queuePlacing(random, 2, 10, kInOrder);
    ShufflePool pool;
    // The slope key carries fifteen significant digits, so -8/6 is written "-1.33333333333333".
    EXPECT_EQ(generateSlopeIntercept(random, pool).slopeKey, QStringLiteral("-1.33333333333333"));
}

// The typed list is slope numerator, slope denominator, intercept numerator, intercept
// denominator. Whole-number fractions pass when they equal the key, with the sign on either part
// or unreduced. Decimals pass when they round to the key's two decimals, and an empty or zero
// denominator under a decimal is read as 1. Numbers of 300 or 400 digits, or a quotient past the
// largest double, give Wrong.
TEST(SlopeIntercept, AcceptsAnyEqualValueToTwoDecimals) {
    const SlopeInterceptQuestion third{{2, 3, 4, 5},
                                       -8,
                                       6,
                                       QStringLiteral("-1.33333333333333"),
                                       QStringLiteral("0.333333333333333")};
    const SlopeInterceptQuestion zero{
        {2, 3, 4, 6}, -9, 6, QStringLiteral("-1.5"), QStringLiteral("0")};
    // Slope -7/8 and intercept 5/4: an exact half in the third decimal.
    const SlopeInterceptQuestion eighths{
        {2, 3, 6, 4}, -7, 8, QStringLiteral("-0.875"), QStringLiteral("1.25")};
    struct Row {
        const char* name;
        const SlopeInterceptQuestion& question;
        QStringList typed;  // slope over its denominator, intercept over its denominator
        Verdict verdict;
    };
    const Row rows[] = {
        {"-8 over 6 and 1 over 3", third, texts({"-8", "6", "1", "3"}), Verdict::Right},
        {"8 over -6", third, texts({"8", "-6", "1", "3"}), Verdict::Right},
        {"reduced", third, texts({"-4", "3", "1", "3"}), Verdict::Right},
        {"decimals over 1 and over nothing", third, texts({"-1.33", "1", "0.33", ""}),
         Verdict::Right},
        {"zero denominator counts as 1", third, texts({"-1.33", "0", "0.33", "0"}), Verdict::Right},
        {"slope sign forgotten", third, texts({"8", "6", "1", "3"}), Verdict::Wrong},
        {"right slope, wrong intercept", third, texts({"-8", "6", "1", "2"}), Verdict::Wrong},
        {"three decimals off in the second", third, texts({"-1.344", "1", "1", "3"}),
         Verdict::Wrong},
        {"intercept 0 typed", zero, texts({"-3", "2", "0", "1"}), Verdict::Right},
        {"intercept 0 left empty", zero, texts({"-1.5", "", "", ""}), Verdict::Right},
        {"halves round away from zero", eighths, texts({"-0.88", "1", "1.25", "1"}),
         Verdict::Right},
        {"halves never round towards zero", eighths, texts({"-0.87", "1", "1.25", "1"}),
         Verdict::Wrong},
        {"huge numerator", third, {QString(400, QLatin1Char('9')), "1", "1", "3"}, Verdict::Wrong},
        {"huge numerator over huge denominator",
         third,
         {"-" + QString(400, QLatin1Char('9')), QString(400, QLatin1Char('9')), "1", "3"},
         Verdict::Wrong},
        {"zero over a huge denominator",
         zero,
         {"-3", "2", "0", QString(400, QLatin1Char('9'))},
         Verdict::Wrong},
        {"quotient past the largest double",
         third,
         {"-" + QString(300, QLatin1Char('9')), "0.0000000001", "1", "3"},
         Verdict::Wrong},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeSlopeIntercept(row.question, row.typed), row.verdict) << row.name;
}

// The slope's value from the points the frame shows: (-q2, q3) and (q4, -q5).
SlopeInterceptQuestion questionThrough(int q2, int q3, int q4, int q5) {
    // Builds the question through the generator, so the judge is tested against the key text the
    // generator writes.
    ScriptedRandom random;
    queuePlacing(random, 2, 10, leading({q2, q3, q4, q5}));
    ShufflePool pool;
    return generateSlopeIntercept(random, pool);
}

// A slope typed as two whole numbers is compared as an exact fraction. -15/11 ≈ -1.364 and -34/25
// = -1.36 both round to -1.36, like -19/14, yet both are Wrong, as is -136/100. A decimal over "1"
// is judged by rounding instead, so -1.357 and -1.36 pass and -1.35 does not. "14.00" still counts
// as the whole 14, and a whole numerator over 0 is Wrong.
TEST(SlopeIntercept, ASlopeTypedAsWholeNumbersMustBeExact) {
    // (-6, 9) and (8, -10): the slope is -19/14, -1.357 to three decimals.
    const SlopeInterceptQuestion q = questionThrough(6, 9, 8, 10);
    const QString intercept = q.interceptKey;
    struct Row {
        const char* name;
        const char* numerator;
        const char* denominator;
        Verdict verdict;
    };
    const Row rows[] = {
        {"the slope", "-19", "14", Verdict::Right},
        {"signs on the denominator", "19", "-14", Verdict::Right},
        {"not reduced", "-38", "28", Verdict::Right},
        {"denominator with a point and zeros", "-19", "14.00", Verdict::Right},
        {"Arabic-Indic digits", "-١٩", "١٤", Verdict::Right},
        {"another fraction of the same two decimals", "-15", "11", Verdict::Wrong},
        {"another one", "-34", "25", Verdict::Wrong},
        {"the two decimals as a fraction", "-136", "100", Verdict::Wrong},
        {"whole numerator over a zero denominator", "-19", "0", Verdict::Wrong},
        {"a decimal keeps the two decimals", "-1.36", "1", Verdict::Right},
        {"a decimal a little off", "-1.357", "1", Verdict::Right},
        {"a decimal too far off", "-1.35", "1", Verdict::Wrong},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeSlopeIntercept(
                      q, {QString::fromUtf8(row.numerator), QString::fromUtf8(row.denominator),
                          intercept, QStringLiteral("1")}),
                  row.verdict)
            << row.name;
}

// Over every set of four points, no simple fraction of another value passes for the slope,
// and the slope's own fraction always does.
TEST(SlopeIntercept, NoOtherSimpleFractionPassesForAnySlope) {
    // Every ordered choice of four different values from 2 to 10 is tried. The key is built by
    // hand with intercept 0, so only the slope decides the verdict.
    int sets = 0;
    for (int q2 = 2; q2 <= 10; ++q2)
        for (int q3 = 2; q3 <= 10; ++q3)
            for (int q4 = 2; q4 <= 10; ++q4)
                for (int q5 = 2; q5 <= 10; ++q5) {
                    if (std::set<int>{q2, q3, q4, q5}.size() != 4) continue;
                    ++sets;
                    SlopeInterceptQuestion q;
                    q.coordinates = {q2, q3, q4, q5};
                    q.slopeNumerator = -(q3 + q5);
                    q.slopeDenominator = q2 + q4;
                    q.slopeKey = numberText(double(q.slopeNumerator) / q.slopeDenominator);
                    q.interceptKey = QStringLiteral("0");
                    const double slope = -double(q3 + q5) / (q2 + q4);
                    const auto judged = [&](long long n, long long d) {
                        return judgeSlopeIntercept(q, {QString::number(n), QString::number(d),
                                                       QStringLiteral("0"), QStringLiteral("1")});
                    };
                    ASSERT_EQ(judged(-(q3 + q5), q2 + q4), Verdict::Right);
                    // For each denominator d up to 40, floor and ceil of slope × d give the two
                    // fractions n/d closest to the slope. One passes only when n × (q2 + q4)
                    // equals -(q3 + q5) × d, that is, when n/d is the slope itself. For -8/6 and d
                    // = 4, slope × d is about -5.33, so -6/4 and -5/4 are tried and both must be
                    // Wrong.
                    for (long long d = 1; d <= 40; ++d)
                        for (long long n :
                             {(long long)std::floor(slope * d), (long long)std::ceil(slope * d)}) {
                            const bool same = n * (q2 + q4) == -(q3 + q5) * d;
                            ASSERT_EQ(judged(n, d), same ? Verdict::Right : Verdict::Wrong)
                                << n << "/" << d << " for " << q.slopeKey.toStdString();
                        }
                }
    // 9 × 8 × 7 × 6 = 3024 ordered sets of four different values.
    EXPECT_EQ(sets, 3024);
}

// The bounds follow from the ranges: q3 + q5 is at most 9 + 10 = 19 and q2 + q4 is at least 2 + 3
// = 5, so slopes lie between -19/5 and -5/19. Each draw must also use four different coordinates
// from 2 to 10.
TEST(SlopeIntercept, ManyDrawsGiveNegativeSlopesInRange) {
    ClockRandom random(17);
    ShufflePool pool;
    std::set<QString> slopes;
    for (int n = 0; n < 2000; ++n) {
        const SlopeInterceptQuestion q = generateSlopeIntercept(random, pool);
        const std::set<int> distinct(q.coordinates.begin(), q.coordinates.end());
        ASSERT_EQ(distinct.size(), 4u);
        ASSERT_GE(*distinct.begin(), 2);
        ASSERT_LE(*distinct.rbegin(), 10);
        const double slope = numericValue(q.slopeKey);
        ASSERT_GE(slope, -19.0 / 5 - 1e-12);
        ASSERT_LE(slope, -5.0 / 19 + 1e-12);
        // The intercept is where the line through (-q2, q3) meets the vertical axis.
        const auto [q2, q3, q4, q5] = q.coordinates;
        ASSERT_NEAR(numericValue(q.interceptKey), q3 + slope * q2, 1e-12);
        // The second point (q4, -q5) must lie on the same line, a step of q2 + q4 to the right of
        // x = -q2.
        ASSERT_NEAR(-q5, q3 + slope * (q4 + q2), 1e-9);
        slopes.insert(q.slopeKey);
    }
    EXPECT_GT(slopes.size(), 30u);
}

// The frame named f17 starts with "1" in both denominator boxes, Te16_1 and Te16_3. The point
// labels are laid out right to left, so each label in a list must stand left of the one before it.
TEST(SlopeInterceptFrame, ShowsThePointsAndKeepsTheBoxes) {
    KindBench bench;
    SlopeInterceptFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("f17"));
    EXPECT_EQ(bench.child<QLineEdit>(&frame, QStringLiteral("Te16_1"))->text(),
              QStringLiteral("1"));
    EXPECT_EQ(bench.child<QLineEdit>(&frame, QStringLiteral("Te16_3"))->text(),
              QStringLiteral("1"));
    queuePlacing(bench.random, 2, 10, kInOrder);
    frame.generate(bench.context);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bench.caption(&frame, named("af16", i)), QString::number(2 + i));
    // Read from the right: ")", "_", q2, ",", q3, "(" and ")", q4, ",", "_", q5, "(".
    const char* firstPoint[] = {"af6_11", "af6_25", "af16_0", "af6_23", "af16_1", "af6_15"};
    const char* secondPoint[] = {"af6_17", "af16_2", "af6_19", "af6_21", "af16_3", "af6_13"};
    for (const auto& point : {firstPoint, secondPoint})
        for (int k = 1; k < 6; ++k)
            EXPECT_LT(bench.child<QLabel>(&frame, point[k])->x(),
                      bench.child<QLabel>(&frame, point[k - 1])->x())
                << point[k];

    bench.type(&frame, QStringLiteral("Te16_0"), QStringLiteral("-8"));
    bench.type(&frame, QStringLiteral("Te16_1"), QStringLiteral("6"));
    bench.type(&frame, QStringLiteral("Te16_2"), QStringLiteral("1"));
    bench.type(&frame, QStringLiteral("Te16_3"), QStringLiteral("3"));
    // -8/6 and 1/3 typed into the four boxes match the keys of the in-order arrangement.
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);

    // A second generate from the same arrangement leaves the typed boxes as they were, including
    // the 6, so the same answer is judged Right again.
    queuePlacing(bench.random, 2, 10, kInOrder);
    frame.generate(bench.context);
    EXPECT_EQ(bench.child<QLineEdit>(&frame, QStringLiteral("Te16_1"))->text(),
              QStringLiteral("6"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);
}
