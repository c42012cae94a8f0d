/*
 * Tests for the whole-number question frames of the early-grade windows. Each test builds one
 * frame from a window config onto a Bench and queues the Bench's scripted random values. It then
 * calls generate to fill the captions, types into the answer boxes and checks the Verdict that
 * answer returns. The order matters: draws must be queued before generate, and typing must come
 * before answer. The Bench carries the random queue, its reseed count and the pool's shuffleIndex
 * between those calls, so most tests make a fresh Bench for each row.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "skilltests/early_grades/EarlyGradeWindows.h"
#include "skilltests/early_grades/EarlyGradesTestSupport.h"
#include "skilltests/early_grades/SubtractionCheck.h"
#include "support/Fixtures.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Four hundred nines is far past the largest double, so reading it as a number overflows; the rows
// that type it expect Wrong rather than Refused.
const QString kHuge = QString(400, QLatin1Char('9'));

// The frame of a position of a window's table, standing alone on the bench.
QuestionFrame* frameOf(Bench& bench, const SkillTestConfig& config, int position) {
    // kinds.at throws std::out_of_range for a position outside the table. The factory parents the
    // frame to bench.top, so the Bench owns it.
    return config.kinds.at(position)(&bench.top);
}

// The answer of a frame with `typed` in its boxes, in order.
Verdict answer(Bench& bench, QuestionFrame* frame, const QStringList& boxes,
               const QStringList& typed) {
    // typed.value(i) gives an empty QString once typed runs out, so boxes with no typed entry are
    // left blank rather than keeping an earlier row's text.
    for (int i = 0; i < boxes.size(); ++i) bench.type(boxes[i], typed.value(i));
    return frame->answer(bench.context);
}

QStringList boxNames(const char* array, std::initializer_list<int> indexes) {
    QStringList names;
    // Names come back in the order of indexes, which is the order answer() fills the boxes in.
    for (int i : indexes) names << arrayName(QLatin1String(array), i);
    return names;
}

}  // namespace

// Four numbers of five to seven digits, drawn apart and reseeded each time; the boxes take
// them smallest first, the rightmost box the smallest.
TEST(OrderWholeNumbers, DrawsFourNumbersAndJudgesTheAscendingOrder) {
    Bench bench;
    QuestionFrame* frame = frameOf(bench, form3Config(), 2);
    EXPECT_EQ(frame->objectName(), QStringLiteral("f7"));
    ASSERT_TRUE(frame->findChild<QPushButton*>(QStringLiteral("Command7")));
    // The four boxes tta_0 to tta_3 take the numbers smallest first.
    const QStringList boxes = boxNames("tta", {0, 1, 2, 3});

    struct Row {
        const char* name;
        std::vector<double> drawn;
        QStringList typed;
        Verdict verdict;
    };
    // A comma stops the reading, so "1,234,567" is read as a number that is not the key and is
    // judged Wrong, while "abc" has no number at all and is Refused.
    const Row rows[] = {
        {"ascending",
         {40000, 1234567, 10000, 500000},
         {"10000", "40000", "500000", "1234567"},
         Verdict::Right},
        {"reversed",
         {40000, 1234567, 10000, 500000},
         {"1234567", "500000", "40000", "10000"},
         Verdict::Wrong},
        {"blanks between the digits are skipped",
         {40000, 1234567, 10000, 500000},
         {"10 000", "40000", "500000", "1 234 567"},
         Verdict::Right},
        {"a comma ends the number",
         {40000, 1234567, 10000, 500000},
         {"10000", "40000", "500000", "1,234,567"},
         Verdict::Wrong},
        {"one wrong box",
         {40000, 1234567, 10000, 500000},
         {"10000", "40001", "500000", "1234567"},
         Verdict::Wrong},
        {"equal numbers fill both boxes",
         {77777, 9999998, 77777, 10000},
         {"10000", "77777", "77777", "9999998"},
         Verdict::Right},
        {"an empty box is refused",
         {40000, 1234567, 10000, 500000},
         {"10000", "40000", "", "1234567"},
         Verdict::Refused},
        {"a box without a number is refused",
         {40000, 1234567, 10000, 500000},
         {"10000", "40000", "abc", "1234567"},
         Verdict::Refused},
        {"a number too large for a double is wrong",
         {40000, 1234567, 10000, 500000},
         {"10000", "40000", "500000", kHuge},
         Verdict::Wrong},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // drawGiving gives the draw r for which floor(r × 9989999 + 10000) is n; for 40000 that is
        // r just above 30000 / 9989999, about 0.003.
        for (double n : row.drawn) bench.random.draw(drawGiving(n, 9989999, 10000));
        // The Bench is shared by all rows, so reseeds are counted from this row's start: one
        // reseed per number drawn gives 4.
        const int reseeds = bench.random.reseeds;
        frame->generate(bench.context);
        EXPECT_EQ(bench.random.reseeds - reseeds, 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bench.caption(arrayName(QStringLiteral("am"), k)),
                      QString::number(qint64(row.drawn[k])));
        EXPECT_EQ(answer(bench, frame, boxes, row.typed), row.verdict);
    }
}

// With r = 0 the lowest number is floor(10000) = 10000. With r = 1 − 2⁻²⁴ the number is
// floor(9989999 × (1 − 2⁻²⁴) + 10000), which is floor(9999998.40…) = 9999998. So 9999999 is never
// drawn.
TEST(OrderWholeNumbers, DrawsStayFromTenThousandTo9999998) {
    Bench bench;
    QuestionFrame* frame = frameOf(bench, form3Config(), 2);
    // The draws are taken in order, so am_0 shows the first draw and am_3 the fourth.
    for (double r : {0.0, 0.0, 1.0 - 1.0 / 16777216, 1.0 - 1.0 / 16777216}) bench.random.draw(r);
    frame->generate(bench.context);
    EXPECT_EQ(bench.caption(QStringLiteral("am_0")), QStringLiteral("10000"));
    EXPECT_EQ(bench.caption(QStringLiteral("am_3")), QStringLiteral("9999998"));
}

// Each row's number comes from its own shuffle at the pool's place, the place moving one on
// between rows; the keys round half up.
TEST(RoundWholeNumbers, RoundsEachRowHalfUpAndJudgesAllFourRows) {
    struct Row {
        const char* name;
        std::array<int, 4> numbers;
        // Key i is number i rounded half up: the first to tens, the second to hundreds, the third
        // to thousands, the fourth to millions.
        std::array<const char*, 4> keys;  // worked out by hand
    };
    // For example, 125 rounds to 130 at the tens, 450 rounds to 0 at the thousands and 9500000
    // rounds to 10000000 at the millions.
    const Row rows[] = {
        {"halves go up", {125, 150, 2500, 9500000}, {"130", "200", "3000", "10000000"}},
        {"across a power of ten",
         {9995, 9950, 9500, 1499999},
         {"10000", "10000", "10000", "1000000"}},
        {"below half a thousand", {104, 249, 450, 9999999}, {"100", "200", "0", "10000000"}},
        {"the ends of the ranges", {100, 9999, 100, 1000000}, {"100", "10000", "0", "1000000"}},
    };
    // The fourth key goes into box Te1_4, not Te1_3.
    const QStringList boxes = boxNames("Te1", {0, 1, 2, 4});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = frameOf(bench, form3Config(), 3);
        EXPECT_EQ(frame->objectName(), QStringLiteral("f1"));
        // Each place call puts its number at one pool position, 40 to 43. The first three draw
        // from 100 to 9999 and the last from 1000000 to 9999999. generate leaves shuffleIndex at
        // the last place used, 43, and done() confirms every queued value was taken.
        bench.pool.shuffleIndex = 40;
        bench.random.place(100, 9999, {{40, row.numbers[0]}});
        bench.random.place(100, 9999, {{41, row.numbers[1]}});
        bench.random.place(100, 9999, {{42, row.numbers[2]}});
        bench.random.place(1000000, 9999999, {{43, row.numbers[3]}});
        frame->generate(bench.context);
        EXPECT_TRUE(bench.random.done());
        EXPECT_EQ(bench.pool.shuffleIndex, 43);
        QStringList keys;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bench.caption(arrayName(QStringLiteral("af"), i)),
                      QString::number(row.numbers[i]));
            keys << QLatin1String(row.keys[i]);
        }
        EXPECT_EQ(answer(bench, frame, boxes, keys), Verdict::Right);
        // A full stop and a zero after a number change nothing.
        keys[0] += QStringLiteral(".0");
        EXPECT_EQ(answer(bench, frame, boxes, keys), Verdict::Right);
        // Each box is made wrong alone, by adding 10 to its key (for a key of "0" that gives
        // "10"), so one wrong box is enough for Wrong.
        for (int wrong = 0; wrong < 4; ++wrong) {
            QStringList typed = keys;
            typed[wrong] =
                QString::number(QString(QLatin1String(row.keys[wrong])).toLongLong() + 10);
            EXPECT_EQ(answer(bench, frame, boxes, typed), Verdict::Wrong) << wrong;
        }
        // An empty box is refused as in every frame, even where its number rounds to 0.
        keys[2].clear();
        EXPECT_EQ(answer(bench, frame, boxes, keys), Verdict::Refused);
    }
}

// Grade 4 draws from 10000 to 1009999, grade 2 from 10 to 99 and grade 3 from 100 to 999;
// the larger number of the subtraction stands on top.
TEST(SumAndDifferenceOfWholeNumbers, EachGradeDrawsItsOwnNumbers) {
    // span and low are passed to drawGiving, so the frame maps a draw r to floor(r × span + low);
    // grade 4 thus reaches 10000 + 999999 = 1009999.
    struct Row {
        const char* name;
        const SkillTestConfig& config;
        int position;
        double span;
        double low;
        std::array<int, 4> drawn;
        std::array<const char*, 4> shown;
        // The first key is the sum of the first two numbers and the second key the difference of
        // the last two.
        QStringList keys;  // worked out by hand
    };
    // The last two shown numbers are ordered larger first: grade 4 draws 20000 then 530000 but
    // shows 530000 over 20000, giving a difference of 510000, and grade 2 shows 99 over 10. The
    // sums are 10000 + 1009999 = 1019999, 99 + 99 = 198 and 100 + 999 = 1099.
    const Row rows[] = {
        {"grade 4",
         form3Config(),
         6,
         999999,
         10000,
         {10000, 1009999, 20000, 530000},
         {"10000", "1009999", "530000", "20000"},
         {"1019999", "510000"}},
        {"grade 2",
         form31Config(),
         7,
         89,
         10,
         {99, 99, 10, 99},
         {"99", "99", "99", "10"},
         {"198", "89"}},
        {"grade 3",
         form35Config(),
         7,
         899,
         100,
         {100, 999, 456, 456},
         {"100", "999", "456", "456"},
         {"1099", "0"}},
    };
    const QStringList boxes = boxNames("Te6", {0, 1});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = frameOf(bench, row.config, row.position);
        EXPECT_EQ(frame->objectName(), QStringLiteral("f6"));
        ASSERT_TRUE(frame->findChild<QPushButton*>(QStringLiteral("Command6")));
        for (int n : row.drawn) bench.random.draw(drawGiving(n, row.span, row.low));
        frame->generate(bench.context);
        // Each row has a fresh Bench, so the count is absolute: one reseed per number.
        EXPECT_EQ(bench.random.reseeds, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bench.caption(arrayName(QStringLiteral("af6"), i)),
                      QLatin1String(row.shown[i]));
        EXPECT_EQ(answer(bench, frame, boxes, row.keys), Verdict::Right);
        // A wrong box in either place is Wrong even when the other box is right.
        EXPECT_EQ(answer(bench, frame, boxes, {row.keys[0], QStringLiteral("1")}), Verdict::Wrong);
        EXPECT_EQ(answer(bench, frame, boxes, {QStringLiteral("1"), row.keys[1]}), Verdict::Wrong);
    }
    // Both numbers of the subtraction equal: the difference 0 is typed; an empty box is
    // refused.
    Bench bench;
    QuestionFrame* frame = frameOf(bench, form35Config(), 7);
    for (int n : {100, 999, 456, 456}) bench.random.draw(drawGiving(n, 899, 100));
    frame->generate(bench.context);
    // An empty difference box is Refused even though the right difference is 0.
    EXPECT_EQ(answer(bench, frame, boxes, {QStringLiteral("1099"), QString()}), Verdict::Refused);
    EXPECT_EQ(answer(bench, frame, boxes, {QStringLiteral("1099"), QStringLiteral("0")}),
              Verdict::Right);
}

// Frame f2 shows the larger number L, the smaller S and the difference D, then S and D again; the
// pupil checks the subtraction by typing L. For example, 543210 − 12345 = 530865, and 530865 +
// 12345 = 543210.
TEST(SubtractionCheck, TheAnswerIsTheLargerNumber) {
    struct Row {
        const char* name;
        int first;
        int second;
        std::array<const char*, 5> shown;  // L, S, D, S again, D again
        const char* typed;
        bool right;
    };
    // The first two rows differ only in draw order, and both show the larger number first.
    const Row rows[] = {
        {"larger drawn first",
         543210,
         12345,
         {"543210", "12345", "530865", "12345", "530865"},
         "543210",
         true},
        {"larger drawn second",
         12345,
         543210,
         {"543210", "12345", "530865", "12345", "530865"},
         "543210",
         true},
        {"both equal", 77000, 77000, {"77000", "77000", "0", "77000", "0"}, "77000", true},
        {"a blank between thousands and hundreds",
         543210,
         12345,
         {"543210", "12345", "530865", "12345", "530865"},
         "543 210",
         true},
        {"a thousands comma",
         543210,
         12345,
         {"543210", "12345", "530865", "12345", "530865"},
         "543,210",
         false},
        {"the difference typed",
         543210,
         12345,
         {"543210", "12345", "530865", "12345", "530865"},
         "530865",
         false},
    };
    const char* labels[] = {"af6_4", "af6_5", "af6_6", "a_3", "a_2"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = frameOf(bench, form3Config(), 4);
        EXPECT_EQ(frame->objectName(), QStringLiteral("f2"));
        ASSERT_TRUE(frame->findChild<QPushButton*>(QStringLiteral("Command3")));
        // Both numbers are drawn over 10000 to 1009999, one reseed each.
        bench.random.draw(drawGiving(row.first, 999999, 10000));
        bench.random.draw(drawGiving(row.second, 999999, 10000));
        frame->generate(bench.context);
        EXPECT_EQ(bench.random.reseeds, 2);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(bench.caption(QLatin1String(labels[i])), QLatin1String(row.shown[i]));
        bench.type(QStringLiteral("te2"), QString::fromUtf8(row.typed));
        EXPECT_EQ(frame->answer(bench.context), verdictOf(row.right));
        bench.type(QStringLiteral("te2"), QString());
        // Clearing the box turns the same question from judged to Refused.
        EXPECT_EQ(frame->answer(bench.context), Verdict::Refused) << "an empty box";
    }
    // judgeSubtractionCheck judges an overflowing number as not right, the same way the frames
    // judge kHuge elsewhere.
    EXPECT_FALSE(judgeSubtractionCheck(QStringLiteral("12345"), kHuge));
}

// Seven digits from 1 to 9, the green one from the tens to the millions, never the units.
TEST(PlaceValueOfSevenDigits, ColoursOnePlaceAndJudgesTheChosenOption) {
    // The place draw is read as 1 + floor(r × 6) and each digit draw as 1 + floor(r × 9). So 0.5
    // gives place 1 + 3 = 4 and digit 1 + 4 = 5, and the top draw gives place 6 and digit 9.
    struct Row {
        const char* name;
        double placeDraw;
        int place;
        double digitDraw;
        const char* digit;
    };
    const double top = 1.0 - 1.0 / 16777216;
    const Row rows[] = {{"lowest draws: tens, digits 1", 0.0, 1, 0.0, "1"},
                        {"a middle draw: ten thousands, digits 5", 0.5, 4, 0.5, "5"},
                        {"top draws: millions, digits 9", top, 6, top, "9"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = form3Config().kinds.at(0)(&bench.top);
        EXPECT_EQ(frame->objectName(), QStringLiteral("F5"));
        bench.random.draw(row.placeDraw);
        // The place is drawn first and then the seven digits, all after a single reseed, so the
        // queue must be filled in this order.
        for (int i = 0; i < 7; ++i) bench.random.draw(row.digitDraw);
        frame->generate(bench.context);
        EXPECT_TRUE(bench.random.done());
        EXPECT_EQ(bench.random.reseeds, 1);
        // Only seven digit labels exist, ss_0 to ss_6.
        EXPECT_FALSE(frame->findChild<QLabel*>(QStringLiteral("ss_7")));
        for (int k = 0; k < 7; ++k) {
            auto* digit = frame->findChild<QLabel*>(arrayName(QStringLiteral("ss"), k));
            EXPECT_EQ(digit->text(), QLatin1String(row.digit));
            EXPECT_EQ(isGreen(digit), k == row.place) << k;
        }
        // With no option checked the verdict is Wrong, not Refused.
        EXPECT_EQ(frame->answer(bench.context), Verdict::Wrong) << "no option chosen";
        frame->findChild<QRadioButton*>(QStringLiteral("o_0"))->setChecked(true);
        // Place 0 is never coloured, so its option is always Wrong.
        EXPECT_EQ(frame->answer(bench.context), Verdict::Wrong) << "the units are never asked";
        frame->findChild<QRadioButton*>(arrayName(QStringLiteral("o"), row.place))
            ->setChecked(true);
        EXPECT_EQ(frame->answer(bench.context), Verdict::Right);
    }
    // The seven places are offered by name; the millions' name stands in ll(10).
    Bench bench;
    QuestionFrame* frame = form3Config().kinds.at(0)(&bench.top);
    // These six names sit in ll_0 to ll_5, and the seventh sits in ll_10, not ll_6.
    const QStringList names = {"احاد",        "عشرات",        "ميئات",
                               "احاد الالوف", "عشرات الالوف", "ميئات الالوف"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(bench.caption(arrayName(QStringLiteral("ll"), k)), names[k]);
    EXPECT_EQ(bench.caption(QStringLiteral("ll_10")), QStringLiteral("ملايين"));
    EXPECT_FALSE(frame->findChild<QRadioButton*>(QStringLiteral("o_7")));
}

// A number of five to seven digits in words, typed back in digits.
TEST(NumberOfFiveToSevenDigitsFromWords, DrawsTheNumberAndReadsTheTypedDigits) {
    struct Row {
        const char* name;
        double n;
        const char* typed;
        bool right;
    };
    const Row rows[] = {
        {"1234567", 1234567, "1234567", true},
        {"blanks between the digits", 1234567, "1 234 567", true},
        {"commas end the number", 1234567, "1,234,567", false},
        {"a point and a zero", 1234567, "1234567.0", true},
        {"the smallest", 10000, "10000", true},
        {"the largest", 9999998, "9999998", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = form3Config().kinds.at(1)(&bench.top);
        EXPECT_EQ(frame->objectName(), QStringLiteral("f3"));
        // floor(r × 9989999 + 10000) = n for a draw just above n's start.
        bench.random.draw(std::min((row.n - 10000 + 0.25) / 9989999, 1.0 - 1.0 / 16777216));
        frame->generate(bench.context);
        const QString words = bench.caption(QStringLiteral("a_4"));
        // The words are checked only loosely: they must end in a blank and not be blank.
        EXPECT_TRUE(words.endsWith(QLatin1Char(' ')));
        EXPECT_GT(words.trimmed().size(), 0);
        bench.type(QStringLiteral("Te4"), QString::fromUtf8(row.typed));
        EXPECT_EQ(frame->answer(bench.context), verdictOf(row.right));
        bench.type(QStringLiteral("Te4"), QString());
        EXPECT_EQ(frame->answer(bench.context), Verdict::Refused) << "an empty box";
    }
    Bench bench;
    QuestionFrame* frame = form3Config().kinds.at(1)(&bench.top);
    bench.random.draw((1234567 - 10000 + 0.25) / 9989999);
    frame->generate(bench.context);
    // Only the word expected for a number of millions is looked for.
    EXPECT_TRUE(bench.caption(QStringLiteral("a_4")).contains(QStringLiteral("مليون")));
    bench.type(QStringLiteral("Te4"), kHuge);
    // kHuge in the box is judged Wrong, not Refused.
    EXPECT_EQ(frame->answer(bench.context), Verdict::Wrong) << "too large for a double";
}

// Six digits, the green one from the tens to the hundred thousands; the pupil types what it
// stands for.
TEST(DigitValueOfSixDigits, TheGreenDigitStandsForItsPlace) {
    // place counts from the units as 0, and the frame colours a place from 1 to 5.
    struct Row {
        const char* name;
        int place;
        int digit;
        const char* typed;
        bool right;
    };
    const Row rows[] = {
        {"7 thousands", 3, 7, "7000", true},          {"a leading zero", 3, 7, "07000", true},
        {"the digit alone", 3, 7, "7", false},        {"9 tens", 1, 9, "90", true},
        {"1 hundred thousand", 5, 1, "100000", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = form3Config().kinds.at(8)(&bench.top);
        EXPECT_EQ(frame->objectName(), QStringLiteral("F4"));
        // The draw (place − 1 + 0.5) / 5 sits in the middle of that place's fifth of the range;
        // for place 3 it is 0.5. In the same way, digit 7 gets 6.5 / 9.
        bench.random.draw((row.place - 1 + 0.5) / 5);
        for (int k = 0; k < 6; ++k) bench.random.draw((row.digit - 1 + 0.5) / 9);
        frame->generate(bench.context);
        EXPECT_TRUE(bench.random.done());
        // The six digits are a_5 to a_10, so a_11 must not exist.
        EXPECT_FALSE(frame->findChild<QLabel*>(QStringLiteral("a_11")));
        for (int k = 0; k < 6; ++k) {
            auto* digit = frame->findChild<QLabel*>(arrayName(QStringLiteral("a"), 5 + k));
            EXPECT_EQ(digit->text(), QString::number(row.digit));
            EXPECT_EQ(isGreen(digit), k == row.place) << k;
        }
        // A leading zero is accepted ("07000"), but the bare digit is Wrong, since the answer is
        // the digit times its place.
        bench.type(QStringLiteral("Te5"), QLatin1String(row.typed));
        EXPECT_EQ(frame->answer(bench.context), verdictOf(row.right));
        bench.type(QStringLiteral("Te5"), QString());
        EXPECT_EQ(frame->answer(bench.context), Verdict::Refused) << "an empty box";
    }
}
