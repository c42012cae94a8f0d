/*
 * Tests the number-reading kinds: writing a number from its Arabic words, choosing the place of a
 * coloured digit, and giving a coloured digit's value. The generate functions get scripted draws,
 * and their keys and verdicts are checked. The frame tests then drive the real widgets through
 * KindBench: generating, typing or clicking, and judging. Digit rows come from digitRowDraws,
 * which orders the draws as drawDigitRow uses them: the place first, then nine digits from the
 * units up.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <set>

#include "FirstHalfKindsTestSupport.h"
#include "data/NumberWords.h"
#include "skilltests/first_half/NumberReadingFrames.h"
#include "skilltests/first_half/NumberReadingQuestions.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Pure green in the Window palette role is what isColoured takes as marking the drawn place.
const QColor kGreen(0, 255, 0);

bool isColoured(const QLabel* box) {
    return box->palette().color(QPalette::Window) == kGreen;
}

// Draws for a digit row: the coloured place first, then the digits from the units up.
std::vector<double> digitRowDraws(int place, const std::vector<int>& digits,
                                  const DigitRowShape& shape = {}) {
    // The place draw uses the shape's scale and offset. Digits use scale 9 and offset 1, matching
    // the 1..9 range that DigitRow.ManyDrawsStayInRange checks.
    std::vector<double> draws = {drawFor(place, shape.placeScale, shape.placeOffset)};
    for (int d : digits) draws.push_back(drawFor(d, 9, 1));
    return draws;
}

}  // namespace

TEST(NumberFromWords, GeneratesTheNumberAndItsWords) {
    struct Row {
        const char* name;
        double draw;
        const char* key;
    };
    // The lowest draw gives exactly ten million, and the top draw must still give a key below the
    // range's ceiling.
    const Row rows[] = {
        {"lowest draw: ten million", 0.0, "10000000"},
        {"middle draw", 0.5, "509999999"},
        {"highest draw stays inside the range", kTopDraw, "1009999939"},
    };
    for (const Row& row : rows) {
        ScriptedRandom random{row.draw};
        const NumberFromWordsQuestion q = generateNumberFromWords(random);
        EXPECT_EQ(q.key, QLatin1String(row.key)) << row.name;
        // The words must equal the converter's text for the key's own value, so a question never
        // shows the words of another number.
        EXPECT_EQ(q.words, NumberToArabicWords(numericValue(q.key))) << row.name;
        EXPECT_EQ(random.reseeds, 1) << row.name;
    }
    ScriptedRandom lowest{0.0};
    // Ten million's words end in a blank, as every drawn words string must.
    EXPECT_EQ(generateNumberFromWords(lowest).words, QStringLiteral("عشرة ملايين "));
}

TEST(NumberFromWords, JudgesTheTypedNumber) {
    const NumberFromWordsQuestion q{QStringLiteral("words"), QStringLiteral("509999999")};
    struct Row {
        const char* name;
        QString typed;
        Verdict verdict;
    };
    // Blanks between groups and both sets of Arabic-Indic digits read as the number. A comma, a
    // fraction, a word, empty text or a 400-digit number is wrong.
    const Row rows[] = {
        {"the number", QStringLiteral("509999999"), Verdict::Right},
        {"blanks between the groups", QStringLiteral("509 999 999"), Verdict::Right},
        {"commas end the reading", QStringLiteral("509,999,999"), Verdict::Wrong},
        {"one digit short", QStringLiteral("50999999"), Verdict::Wrong},
        {"a fraction more", QStringLiteral("509999999.5"), Verdict::Wrong},
        {"empty", QString(), Verdict::Wrong},
        {"a word", QStringLiteral("خمسمائة"), Verdict::Wrong},
        {"Arabic-Indic digits", QStringLiteral("٥٠٩٩٩٩٩٩٩"), Verdict::Right},
        {"extended Arabic-Indic digits", QStringLiteral("۵۰۹۹۹۹۹۹۹"), Verdict::Right},
        {"too large for a double", QString(400, QLatin1Char('9')), Verdict::Wrong},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeNumberFromWords(q, row.typed), row.verdict) << row.name;
}

TEST(NumberFromWords, ManyDrawsStayInRangeAndDiffer) {
    ClockRandom random(20240101);
    std::set<QString> keys;
    int tenDigits = 0;
    // 5000 draws must stay within 10,000,000..1,009,999,998 and keep the key in plain integer
    // form, with more than 4990 distinct keys.
    for (int i = 0; i < 5000; ++i) {
        const NumberFromWordsQuestion q = generateNumberFromWords(random);
        const double n = numericValue(q.key);
        ASSERT_GE(n, 10000000.0);
        ASSERT_LE(n, 1009999998.0);
        // The key must be exactly the integer printing of its value, with no leading zeros, blanks
        // or fraction.
        ASSERT_EQ(q.key, QString::number(qint64(n)));
        ASSERT_TRUE(q.words.endsWith(QLatin1Char(' ')) && q.words.size() > 1)
            << q.key.toStdString();
        if (q.key.size() == 10) ++tenDigits;
        keys.insert(q.key);
    }
    EXPECT_GT(keys.size(), 4990u);
    EXPECT_GT(tenDigits, 0);  // about one in a hundred
}

TEST(DigitRow, DrawsThePlaceThenTheDigits) {
    struct Row {
        const char* name;
        std::vector<double> draws;
        int place;
        std::vector<int> digits;
    };
    // Ten draws: one place and nine digits. All-lowest draws give place 2 with every digit 1, and
    // all-top draws give place 8 with every digit 9.
    const Row rows[] = {
        {"lowest draws", std::vector<double>(10, 0.0), 2, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"highest draws", std::vector<double>(10, kTopDraw), 8, {9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"mixed", digitRowDraws(5, {3, 1, 4, 1, 5, 9, 2, 6, 5}), 5, {3, 1, 4, 1, 5, 9, 2, 6, 5}},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        queueDraws(random, row.draws);
        const DigitRow r = drawDigitRow(random);
        EXPECT_EQ(r.place, row.place) << row.name;
        EXPECT_EQ(r.digits, row.digits) << row.name;
        EXPECT_EQ(random.remaining(), 0u) << row.name;
        // A row uses exactly ten draws and one reseed.
        EXPECT_EQ(random.reseeds, 1) << row.name;
    }
}

TEST(DigitRow, ManyDrawsStayInRange) {
    ClockRandom random(7);
    std::set<int> places;
    std::set<int> digits;
    for (int i = 0; i < 5000; ++i) {
        const DigitRow r = drawDigitRow(random);
        ASSERT_GE(r.place, 2);
        ASSERT_LE(r.place, 8);
        places.insert(r.place);
        for (int d : r.digits) {
            ASSERT_GE(d, 1);
            ASSERT_LE(d, 9);
            digits.insert(d);
        }
    }
    // 5000 draws must reach all seven places 2..8 and all nine digits.
    EXPECT_EQ(places.size(), 7u);
    EXPECT_EQ(digits.size(), 9u);
}

TEST(PlaceValueChoice, KeyIsTheColouredPlace) {
    ScriptedRandom random;
    // With digits 1..9 from the units up, place 6 holds 7, and the key is the place number "6"
    // rather than the digit.
    queueDraws(random, digitRowDraws(6, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const PlaceValueChoiceQuestion q = generatePlaceValueChoice(random);
    EXPECT_EQ(q.key, QStringLiteral("6"));
    EXPECT_EQ(q.row.digits[6], 7);

    struct Row {
        const char* name;
        int chosen;
        Verdict verdict;
    };
    // Places are drawn only from 2..8, so units and tens can never be right; -1 stands for no
    // option chosen.
    const Row rows[] = {
        {"the coloured place", 6, Verdict::Right},    {"a neighbouring place", 5, Verdict::Wrong},
        {"units are never right", 0, Verdict::Wrong}, {"tens are never right", 1, Verdict::Wrong},
        {"nothing chosen", -1, Verdict::Wrong},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgePlaceValueChoice(q, row.chosen), row.verdict) << row.name;
}

TEST(DigitValue, KeyIsTheDigitTimesItsPlace) {
    struct Row {
        const char* name;
        std::vector<double> draws;
        const char* key;
    };
    // The value is the digit times ten to the power of its place: 7 at place 3 gives 7000, the
    // lowest row's 1 at place 2 gives 100, and the top row's 9 at place 8 gives 900000000.
    const Row rows[] = {
        {"seven thousands", digitRowDraws(3, {1, 2, 3, 7, 5, 6, 7, 8, 9}), "7000"},
        {"lowest: one hundred", std::vector<double>(10, 0.0), "100"},
        {"highest: nine hundred millions in plain digits", std::vector<double>(10, kTopDraw),
         "900000000"},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        queueDraws(random, row.draws);
        EXPECT_EQ(generateDigitValue(random).key, QLatin1String(row.key)) << row.name;
    }
}

TEST(DigitValue, JudgesTheTypedValue) {
    const DigitValueQuestion q{{}, QStringLiteral("7000")};
    struct Row {
        const char* name;
        QString typed;
        Verdict verdict;
    };
    // The digit alone, a comma, a fraction, empty text and 400 sevens are all wrong; blanks
    // between groups are not.
    const Row rows[] = {
        {"the value", QStringLiteral("7000"), Verdict::Right},
        {"blanks between the groups", QStringLiteral("7 000"), Verdict::Right},
        {"comma ends the reading", QStringLiteral("7,000"), Verdict::Wrong},
        {"the digit alone", QStringLiteral("7"), Verdict::Wrong},
        {"a fraction more", QStringLiteral("7000.5"), Verdict::Wrong},
        {"empty", QString(), Verdict::Wrong},
        {"too large for a double", QString(400, QLatin1Char('7')), Verdict::Wrong},
    };
    for (const Row& row : rows) EXPECT_EQ(judgeDigitValue(q, row.typed), row.verdict) << row.name;
}

TEST(NumberFromWordsFrame, ShowsTheWordsAndJudgesTheBox) {
    KindBench bench;
    // The frame carries objectName f3 and stays hidden until its first generate.
    NumberFromWordsFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("f3"));
    EXPECT_FALSE(frame.isVisible());
    bench.random.queue(0.0);
    frame.generate(bench.context);
    EXPECT_TRUE(frame.isVisible());
    // Draw 0.0 gives ten million, so a_4 shows its words, and 1000000 is one digit short.
    EXPECT_EQ(bench.caption(&frame, QStringLiteral("a_4")), QStringLiteral("عشرة ملايين "));
    EXPECT_EQ(bench.caption(&frame, QStringLiteral("Label12")),
              QStringLiteral("بعد قراءة العدد المكتوب اكتبه رقما"));

    bench.type(&frame, QStringLiteral("Te4"), QStringLiteral("1000000"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
    bench.type(&frame, QStringLiteral("Te4"), QStringLiteral("10000000"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);

    // The kind's generation alone does not touch the box: the answer typed for the question
    // before is judged against the new one. (In a test window the window empties the box before
    // it asks the kind for a new question.)
    bench.random.queue(0.5);
    frame.generate(bench.context);
    EXPECT_EQ(bench.child<QLineEdit>(&frame, QStringLiteral("Te4"))->text(),
              QStringLiteral("10000000"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
    // Neither generating nor judging posted a message through the bench platform.
    EXPECT_TRUE(bench.platform.messages.isEmpty());
}

TEST(PlaceValueChoiceFrame, ColoursThePlaceAndReadsTheOptions) {
    KindBench bench;
    PlaceValueChoiceFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("F5"));
    // Digits 9..1 from the units up put 9 - i in box ss_i, and place 4 is coloured.
    queueDraws(bench.random, digitRowDraws(4, {9, 8, 7, 6, 5, 4, 3, 2, 1}));
    frame.generate(bench.context);

    for (int i = 0; i < 9; ++i) {
        const QLabel* box = bench.child<QLabel>(&frame, named("ss", i));
        EXPECT_EQ(box->text(), QString::number(9 - i)) << i;
        EXPECT_EQ(isColoured(box), i == 4) << i;
        EXPECT_EQ(bench.caption(&frame, named("ll", i)), placeNames().at(i));
        // Digit i stands 360 twips left of digit i - 1: the units at the right end.
        if (i > 0) {
            EXPECT_EQ(bench.child<QLabel>(&frame, named("ss", i - 1))->x() - box->x(), 24);
        }
    }
    // With no option checked the verdict is Wrong. Clicking o_4 after o_0 leaves only o_4 checked,
    // because Qt radio buttons under one parent are auto-exclusive by default.
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);  // nothing chosen
    bench.child<QRadioButton>(&frame, QStringLiteral("o_0"))->click();
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
    bench.child<QRadioButton>(&frame, QStringLiteral("o_4"))->click();
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);

    // The next question repaints the row: only the new place is green, the choice stays.
    queueDraws(bench.random, digitRowDraws(7, {1, 1, 1, 1, 1, 1, 1, 1, 1}));
    frame.generate(bench.context);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(isColoured(bench.child<QLabel>(&frame, named("ss", i))), i == 7) << i;
    EXPECT_TRUE(bench.child<QRadioButton>(&frame, QStringLiteral("o_4"))->isChecked());
    // The coloured place is now 7, so the kept choice of 4 is Wrong.
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
}

TEST(PlaceValueChoiceFrame, OptionsStandInTheDocumentedGrid) {
    // No bench or generate: the layout is checked as the constructor leaves it.
    PlaceValueChoiceFrame frame;
    // Rows top to bottom, columns right to left.
    const int grid[3][3] = {{0, 5, 6}, {3, 1, 7}, {4, 8, 2}};
    auto option = [&](int place) { return frame.findChild<QRadioButton*>(named("o", place)); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRadioButton* o = option(grid[row][column]);
            ASSERT_NE(o, nullptr);
            // Each option shares its row's y and its column's x, so the nine options form a true
            // grid.
            EXPECT_EQ(o->y(), option(grid[row][0])->y());
            EXPECT_EQ(o->x(), option(grid[0][column])->x());
            if (column > 0) {
                // Columns step leftwards and rows step downwards, matching the grid's reading
                // order.
                EXPECT_LT(o->x(), option(grid[row][column - 1])->x());
            }
            if (row > 0) {
                EXPECT_GT(o->y(), option(grid[row - 1][column])->y());
            }
            // The place name stands immediately to the option's left.
            const QLabel* name = frame.findChild<QLabel*>(named("ll", grid[row][column]));
            EXPECT_LE(name->geometry().right(), o->x());
            // The name's right edge ends at most five pixels before the option.
            EXPECT_GT(name->geometry().right(), o->x() - 6);
        }
    }
}

TEST(DigitValueFrame, ColoursTheDigitAndJudgesTheBox) {
    KindBench bench;
    DigitValueFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("F4"));
    queueDraws(bench.random, digitRowDraws(3, {2, 2, 2, 7, 2, 2, 2, 2, 2}));
    frame.generate(bench.context);
    for (int i = 0; i < 9; ++i) {
        // Digit boxes are a_5..a_13, with a_(5 + i) showing the digit at place i; only the 7 at
        // place 3 is coloured.
        const QLabel* box = bench.child<QLabel>(&frame, named("a", 5 + i));
        EXPECT_EQ(box->text(), i == 3 ? QStringLiteral("7") : QStringLiteral("2"));
        EXPECT_EQ(isColoured(box), i == 3) << i;
    }
    bench.type(&frame, QStringLiteral("Te5"), QStringLiteral("7"));
    // The digit 7 alone is wrong, and its value at place 3, 7000, is right.
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
    bench.type(&frame, QStringLiteral("Te5"), QStringLiteral("7000"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);
}
