/*
 * Tests the decimal question kinds at two levels: the `make*` functions fed scripted draws, and
 * the frames that show and judge them inside a `KindHarness`. The make tests pin shown numbers,
 * keys and reseed counts for lowest, middle and top draws. The judge tests pin which typed texts
 * count as the key's number. The frame tests check widget layout, colouring, whether a wrong
 * answer moves focus, and that a new question keeps what the pupil typed or chose.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "data/NumericText.h"
#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/AnswerBoxes.h"
#include "skilltests/second_half/DecimalFrames.h"
#include "skilltests/second_half/DecimalQuestions.h"
#include "skilltests/second_half/FractionAnswers.h"
#include "skilltests/second_half/ScriptedDraws.h"
#include "support/Fixtures.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Turns Latin-1 literals into a `QStringList`, so the row tables can be written as plain C
// strings.
QStringList latin(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) list << QString::fromLatin1(t);
    return list;
}

}  // namespace

TEST(DecimalPlaceValue, ColoursOneOfTheFourUpperPlaces) {
    struct Row {
        const char* name;
        double placeDraw;
        double digitDraw;
        int coloured;
        int digit;
    };
    // The place draw picks the coloured index: 0.0 gives 2, 0.5 gives 4, the top draw gives 5. The
    // digit draws give digits 1, 5 and 9.
    const Row rows[] = {{"lowest draws: tenths, digits 1", 0.0, 0.0, 2, 1},
                        {"a half: tens, digits 5", 0.5, 0.5, 4, 5},
                        {"top draws stay in range: hundreds, digits 9", kTopDraw, kTopDraw, 5, 9}};
    for (const Row& row : rows) {
        ScriptedRandom random{row.placeDraw};
        // One place draw, then six digit draws. `remaining() == 0` proves that exactly six digits
        // are drawn, with a single reseed.
        for (int i = 0; i < 6; ++i) random.queue(row.digitDraw);
        const DecimalPlaceValueQuestion q = makeDecimalPlaceValue(random);
        EXPECT_EQ(q.coloured, row.coloured) << row.name;
        EXPECT_EQ(q.key, QString::number(row.coloured)) << row.name;
        for (int d : q.digits) EXPECT_EQ(d, row.digit) << row.name;
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_EQ(random.remaining(), 0u);
    }
    // Judging compares the chosen option index with `coloured`, so -1 (nothing chosen) is always
    // wrong.
    const DecimalPlaceValueQuestion tens{{}, 4, QStringLiteral("4")};
    EXPECT_TRUE(judgeDecimalPlaceValue(tens, 4));
    EXPECT_FALSE(judgeDecimalPlaceValue(tens, 3));
    EXPECT_FALSE(judgeDecimalPlaceValue(tens, -1));
}

TEST(DecimalPlaceValue, FrameColoursOnlyTheAskedDigitAndKeepsTheChoice) {
    KindHarness w;
    auto* frame = new DecimalPlaceValueFrame(&w.top);
    QList<QLabel*> digits;
    QList<QRadioButton*> options;
    // Digit label `ss_i` and option `o_i` share index i, which is how an option answers for a
    // digit.
    for (int i = 0; i < 6; ++i) {
        digits << frame->findChild<QLabel*>(QStringLiteral("ss_%1").arg(i));
        options << frame->findChild<QRadioButton*>(QStringLiteral("o_%1").arg(i));
    }
    ASSERT_FALSE(digits.contains(nullptr));
    ASSERT_FALSE(options.contains(nullptr));
    // Option i stands beside the name of the place of digit i.
    const QStringList places = {"جزء من الف", "جزء من ميئه", "جزء من عشره",
                                "احاد",       "عشرات",       "ميئات "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("ll_%1").arg(i))->text(), places[i]);
    // The digits read from the left as hundreds, tens, units, the mark, then the decimals.
    auto* mark = frame->findChild<QLabel*>(QStringLiteral("ss_6"));
    // Index grows leftwards: digits 0 to 2 lie right of the mark `ss_6`, and digits 3 to 5 lie
    // left of it.
    EXPECT_LT(digits[3]->x(), mark->x());
    EXPECT_LT(mark->x(), digits[2]->x());
    for (int i = 1; i < 6; ++i) EXPECT_LT(digits[i]->x(), digits[i - 1]->x());

    EXPECT_EQ(frame->judge(w.context), Verdict::Wrong);  // nothing chosen yet

    // The first draw picks the coloured place (index 4 here), and the next six draws pick the
    // digits in index order.
    w.random.queue({draw(0.6), 0.0, 0.15, 0.3, 0.45, 0.6, 0.75});  // the units: digit 3
    frame->generate(w.context);
    EXPECT_EQ(frame->question().coloured, 4);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(digits[i]->text(), QString::number(frame->question().digits[i]));
        EXPECT_EQ(isGreen(digits[i]), i == 4) << i;
    }
    options[4]->setChecked(true);
    EXPECT_EQ(frame->judge(w.context), Verdict::Right);

    // Draw 0.0 moves the colour to index 2, while option 4 stays checked from before.
    w.random.queue({0.0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});  // the tenths
    frame->generate(w.context);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(isGreen(digits[i]), i == 2) << i;
    EXPECT_TRUE(options[4]->isChecked());
    // The kept choice is judged against the new question, so it is now wrong.
    EXPECT_EQ(frame->judge(w.context), Verdict::Wrong);
}

TEST(RoundNumbers, RoundsHalfUpToTheWholeAndTheTenth) {
    struct Row {
        const char* name;
        int first;   // in thousandths
        int second;  // in thousandths
        QStringList shown;
        QStringList keys;
    };
    // The first number is keyed rounded to a whole, the second to one decimal. For example, 2500
    // thousandths is 2.5 and gives 3, and 150 is 0.15 and gives 0.2. The text drops trailing
    // zeros, so 9.96 rounds to "10".
    const Row rows[] = {
        {"largest number", 9999, 9999, latin({"9.999", "9.999"}), latin({"10", "10"})},
        {"smallest number", 100, 100, latin({"0.1", "0.1"}), latin({"0", "0.1"})},
        {"halves go up", 2500, 150, latin({"2.5", "0.15"}), latin({"3", "0.2"})},
        {"just below a half", 2499, 9960, latin({"2.499", "9.96"}), latin({"2", "10"})},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        ShufflePool pool;
        // The pool's index starts at 88. The two queued shuffles bring the row's numbers to
        // positions 88 and 89, and after making the question the index stands at 89, with one
        // reseed per shuffle.
        pool.shuffleIndex = 88;
        queueShuffleBringing(random, 100, 9999, 88, row.first);
        queueShuffleBringing(random, 100, 9999, 89, row.second);
        const RoundNumbersQuestion q = makeRoundNumbers(pool, random);
        EXPECT_EQ(QStringList(q.shown.begin(), q.shown.end()), row.shown) << row.name;
        EXPECT_EQ(q.keys, row.keys) << row.name;
        EXPECT_EQ(pool.shuffleIndex, 89) << row.name;
        EXPECT_EQ(random.reseeds, 2) << row.name;
    }
}

TEST(RoundNumbers, EveryShownNumberRoundsAsItsDecimalDigitsSay) {
    // Checks every shown value from 0.1 to 9.999 against integer rounding. For example, n = 2450
    // gives (2450+50)/100 = 25, so 2.5, even though 2.45 has no exact binary value.
    for (int n = 100; n <= 9999; ++n) {
        ASSERT_EQ(roundHalfUp(n / 1000.0, 0), double((n + 500) / 1000)) << n;
        ASSERT_EQ(numberText(roundHalfUp(n / 1000.0, 1)), numberText((n + 50) / 100 / 10.0)) << n;
    }
}

// The kinds that draw four numbers, each after its own reseed.
TEST(FourDrawnNumbers, ShownNumbersAndKeys) {
    using Make = std::pair<QStringList, QStringList> (*)(Random&);
    // Both lambdas capture nothing, so they convert to the function pointer `Make`, and one row
    // table can hold both kinds.
    const Make order = [](Random& random) {
        const OrderNumbersQuestion q = makeOrderNumbers(random);
        return std::pair{QStringList(q.shown.begin(), q.shown.end()), q.keys};
    };
    const Make sum = [](Random& random) {
        const SumAndDifferenceQuestion q = makeSumAndDifference(random);
        return std::pair{QStringList(q.shown.begin(), q.shown.end()), q.keys};
    };
    struct Row {
        const char* name;
        Make make;
        std::array<double, 4> draws;
        QStringList shown;
        QStringList keys;
    };
    // Order keys are the shown numbers sorted ascending. Sum keys are the first two added (512.25
    // + 45.125 = 557.375) and the larger of the last two minus the smaller (334.6 - 328.029 =
    // 6.571), shown larger on top.
    const Row rows[] = {
        {"order: mixed, top draw stays in range",
         order,
         {0.75, 0.125, kTopDraw, 0.0},
         latin({"7.599", "1.35", "10.099", "0.1"}),
         latin({"0.1", "1.35", "7.599", "10.099"})},
        {"order: equal numbers",
         order,
         {0.25, 0.25, 0.0, 0.25},
         latin({"2.6", "2.6", "0.1", "2.6"}),
         latin({"0.1", "2.6", "2.6", "2.6"})},
        {"order: already ascending",
         order,
         {0.0, 0.125, 0.25, 0.75},
         latin({"0.1", "1.35", "2.6", "7.599"}),
         latin({"0.1", "1.35", "2.6", "7.599"})},
        {"sum: difference in whole thousandths",
         sum,
         {sumDraw(512.25), sumDraw(45.125), sumDraw(334.6), sumDraw(328.029)},
         latin({"512.25", "45.125", "334.6", "328.029"}),
         latin({"557.375", "6.571"})},
        {"sum: smaller number drawn on top goes below",
         sum,
         {sumDraw(700.5), sumDraw(10), sumDraw(328.029), sumDraw(334.6)},
         latin({"700.5", "10", "334.6", "328.029"}),
         latin({"710.5", "6.571"})},
        {"sum: equal numbers give 0",
         sum,
         {0.0, 0.0, sumDraw(45.125), sumDraw(45.125)},
         latin({"10", "10", "45.125", "45.125"}),
         latin({"20", "0"})},
        {"sum: top draws stay in range",
         sum,
         {kTopDraw, kTopDraw, kTopDraw, 0.0},
         latin({"1009.999", "1009.999", "1009.999", "10"}),
         latin({"2019.998", "999.999"})},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        for (double r : row.draws) random.queue(r);
        const auto [shown, keys] = row.make(random);
        EXPECT_EQ(shown, row.shown) << row.name;
        EXPECT_EQ(keys, row.keys) << row.name;
        // Four numbers drawn, four reseeds.
        EXPECT_EQ(random.reseeds, 4) << row.name;
    }
}

TEST(NumberBoxes, TypedAnswersAgainstTheirKeys) {
    struct Row {
        const char* name;
        QStringList typed;
        QStringList keys;
        int firstWrong;
    };
    // `.box` is the first box whose value differs from its key, or -1. In these rows an empty box
    // counts as 0, and "1,234.5" reads only up to the comma, so it fails against 1234.5.
    const Row rows[] = {
        {"trailing zeros", latin({"0.1", "1.350", "7.5990", "10.099"}),
         latin({"0.1", "1.35", "7.599", "10.099"}), -1},
        {"blank before, blanks inside", latin({" 1234.5", "6.5 71"}), latin({"1234.5", "6.571"}),
         -1},
        {"empty box where 0 is expected", latin({"", "0.1"}), latin({"0", "0.1"}), -1},
        {"comma ends the number", latin({"1,234.5", "0"}), latin({"1234.5", "0"}), 0},
        {"a wrong first box decides", latin({"9", "1.35"}), latin({"0.1", "1.35"}), 0},
        {"second box wrong", latin({"3", "0.1"}), latin({"3", "0.2"}), 1},
        {"too large for a number", {QString(400, QLatin1Char('9'))}, latin({"10"}), 0},
        {"not a number", latin({"abc"}), latin({"10"}), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(checkBoxValues(row.typed, row.keys).box, row.firstWrong) << row.name;
}

TEST(NumberBoxes, OnlyTheSumFrameMovesTheFocus) {
    KindHarness w;
    auto* order = new OrderNumbersFrame(&w.top);
    auto* rounding = new RoundNumbersFrame(&w.top);
    auto* sums = new SumAndDifferenceFrame(&w.top);
    w.top.show();

    // These are the same draws as the first order row, so the labels must show its numbers.
    w.random.queue({0.75, 0.125, kTopDraw, 0.0});
    order->generate(w.context);
    const QStringList amShown = {"7.599", "1.35", "10.099", "0.1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(order->findChild<QLabel*>(QStringLiteral("am_%1").arg(i))->text(), amShown[i]);
        order->findChild<QLineEdit*>(QStringLiteral("tta_%1").arg(i))->setText(order->keys()[i]);
    }
    // The smallest number goes into the rightmost box.
    EXPECT_GT(order->findChild<QLineEdit*>(QStringLiteral("tta_0"))->x(),
              order->findChild<QLineEdit*>(QStringLiteral("tta_3"))->x());
    EXPECT_EQ(order->judge(w.context), Verdict::Right);
    auto* firstOrder = order->findChild<QLineEdit*>(QStringLiteral("tta_0"));
    firstOrder->setText(QStringLiteral("10.099"));
    w.top.setFocus();
    EXPECT_EQ(order->judge(w.context), Verdict::Wrong);
    // The order frame's wrong verdict leaves focus where it was.
    EXPECT_EQ(w.top.focusWidget(), &w.top);

    queueShuffleBringing(w.random, 100, 9999, 0, 2500);
    queueShuffleBringing(w.random, 100, 9999, 1, 150);
    rounding->generate(w.context);
    EXPECT_EQ(rounding->findChild<QLabel*>(QStringLiteral("af_0"))->text(), QStringLiteral("2.5"));
    EXPECT_EQ(rounding->findChild<QLabel*>(QStringLiteral("af_1"))->text(), QStringLiteral("0.15"));
    rounding->findChild<QLineEdit*>(QStringLiteral("Te1_0"))->setText(QStringLiteral("3"));
    rounding->findChild<QLineEdit*>(QStringLiteral("Te1_1"))->setText(QStringLiteral("0.1"));
    // 0.15 is keyed 0.2, so "0.1" in the second box is wrong, and the rounding frame does not move
    // focus either.
    EXPECT_EQ(rounding->judge(w.context), Verdict::Wrong);
    EXPECT_EQ(w.top.focusWidget(), &w.top);
    // A leading point with no zero reads as 0.2.
    rounding->findChild<QLineEdit*>(QStringLiteral("Te1_1"))->setText(QStringLiteral(".2"));
    EXPECT_EQ(rounding->judge(w.context), Verdict::Right);

    w.random.queue({sumDraw(512.25), sumDraw(45.125), sumDraw(334.6), sumDraw(328.029)});
    sums->generate(w.context);
    const QStringList af6Shown = {"512.25", "45.125", "334.6", "328.029"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sums->findChild<QLabel*>(QStringLiteral("af6_%1").arg(i))->text(), af6Shown[i]);
    auto* sum = sums->findChild<QLineEdit*>(QStringLiteral("Te6_0"));
    auto* difference = sums->findChild<QLineEdit*>(QStringLiteral("Te6_1"));
    sum->setText(QStringLiteral("557"));
    difference->setText(QStringLiteral("6.57"));
    // Only this frame moves focus, and always to the first wrong box: first the sum, then the
    // difference once the sum is right.
    EXPECT_EQ(sums->judge(w.context), Verdict::Wrong);
    EXPECT_EQ(w.top.focusWidget(), sum);
    sum->setText(QStringLiteral("557.375"));
    EXPECT_EQ(sums->judge(w.context), Verdict::Wrong);
    EXPECT_EQ(w.top.focusWidget(), difference);
    // A trailing zero still matches 6.571.
    difference->setText(QStringLiteral("6.5710"));
    EXPECT_EQ(sums->judge(w.context), Verdict::Right);

    // A new question keeps what was typed.
    w.random.queue({0.0, 0.0, 0.0, 0.0});
    // Generation does not clear the boxes; the window clears them before a new question.
    sums->generate(w.context);
    EXPECT_EQ(sum->text(), QStringLiteral("557.375"));
    EXPECT_EQ(sums->judge(w.context), Verdict::Wrong);
}

TEST(DecimalFromWords, WordsNameTheUnitOfTheDecimalDigits) {
    struct Row {
        const char* name;
        double wholeR;
        double decimalsR;
        QString words;
        const char* key;
    };
    // The unit word follows the number of decimal digits drawn (1, 2 or 3), while the key drops
    // trailing zeros: 10 hundredths gives 12.1, and 100 thousandths gives 5.1.
    const Row rows[] = {
        {"tenths", wholeDraw(12), decimalsDraw(5),
         QStringLiteral("اثنى عشر   صحيح  و  خمسة   من عشره"), "12.5"},
        {"hundredths", wholeDraw(12), decimalsDraw(45),
         QStringLiteral("اثنى عشر   صحيح  و  خمسة واربعون   من مئه"), "12.45"},
        {"thousandths", wholeDraw(12), decimalsDraw(345),
         QStringLiteral("اثنى عشر   صحيح  و  ثلاثمائة وخمسة واربعون   من الف"), "12.345"},
        {"ten hundredths", wholeDraw(12), decimalsDraw(10),
         QStringLiteral("اثنى عشر   صحيح  و  عشرة   من مئه"), "12.1"},
        {"nine tenths", wholeDraw(5), decimalsDraw(9),
         QStringLiteral("خمسة   صحيح  و  تسعة   من عشره"), "5.9"},
        {"ninety-nine hundredths", wholeDraw(5), decimalsDraw(99),
         QStringLiteral("خمسة   صحيح  و  تسعة وتسعون   من مئه"), "5.99"},
        {"a hundred thousandths", wholeDraw(5), decimalsDraw(100),
         QStringLiteral("خمسة   صحيح  و  مائة   من الف"), "5.1"},
        {"lowest draws", 0.0, 0.0, QStringLiteral("واحد   صحيح  و  واحد   من عشره"), "1.1"},
        {"top draws stay in range", kTopDraw, kTopDraw,
         QStringLiteral("تسعة وتسعون   صحيح  و  تسعمائة وثمانية وتسعون   من الف"), "99.998"},
    };
    for (const Row& row : rows) {
        // Both draws are queued on one scripted random, but the kind reseeds only once.
        ScriptedRandom random{row.wholeR, row.decimalsR};
        const DecimalFromWordsQuestion q = makeDecimalFromWords(random);
        EXPECT_EQ(q.words, row.words) << row.name;
        EXPECT_EQ(q.key, QLatin1String(row.key)) << row.name;
        EXPECT_EQ(random.reseeds, 1) << row.name;
    }
}

TEST(DecimalFromWords, TypedNumbersCompareAsTheTextOfTheirValue) {
    struct Row {
        const char* key;
        QString typed;
        bool right;
    };
    // A trailing zero, a leading zero, a leading blank and a difference far below a thousandth all
    // match the key. A comma, fewer decimals, empty text, letters and 400 nines do not.
    const Row rows[] = {
        {"12.345", QStringLiteral("12.345"), true},
        {"12.345", QStringLiteral("12.3450"), true},
        {"12.345", QStringLiteral("012.345"), true},
        {"12.345", QStringLiteral(" 12.345"), true},
        {"12.345", QStringLiteral("12.34500000000001"), true},
        {"12.345", QStringLiteral("12,345"), false},
        {"12.345", QStringLiteral("12.34"), false},
        {"12.1", QStringLiteral("12.10"), true},
        {"12.1", QStringLiteral("12.100"), true},
        {"12.1", QString(), false},
        {"12.1", QStringLiteral("abc"), false},
        {"12.1", QString(400, QLatin1Char('9')), false},
    };
    for (const Row& row : rows) {
        // Only the key varies between rows; the words stay empty, since judging reads only the
        // key.
        const DecimalFromWordsQuestion q{12, 0, QString(), QLatin1String(row.key)};
        EXPECT_EQ(judgeDecimalFromWords(q, row.typed), row.right)
            << row.key << " " << row.typed.toStdString();
    }
}

TEST(DecimalFromWords, FrameShowsTheWordsAndFocusesAWrongAnswer) {
    KindHarness w;
    auto* frame = new DecimalFromWordsFrame(&w.top);
    auto* answer = frame->findChild<QLineEdit*>(QStringLiteral("Tk7"));
    ASSERT_NE(answer, nullptr);
    w.top.show();
    // Whole 12 and decimals 345 must fill `ap7` with the thousandths wording from the table above.
    w.random.queue({wholeDraw(12), decimalsDraw(345)});
    frame->generate(w.context);
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("ap7"))->text(),
              QStringLiteral("اثنى عشر   صحيح  و  ثلاثمائة وخمسة واربعون   من الف"));
    answer->setText(QStringLiteral("12.34"));
    w.top.setFocus();
    EXPECT_EQ(frame->judge(w.context), Verdict::Wrong);
    // A wrong answer moves focus to the answer box.
    EXPECT_EQ(w.top.focusWidget(), answer);
    answer->setText(QStringLiteral("12.345"));
    EXPECT_EQ(frame->judge(w.context), Verdict::Right);
}

// The numbers of a written sum or difference stand point over point, whatever decimals each
// has, as the pupil would write them on paper.
TEST(SumAndDifference, ColumnsStandPointOverPoint) {
    KindHarness w;
    auto* frame = new SumAndDifferenceFrame(&w.top);
    w.top.show();
    // Where the decimal point of a shown number stands (the right of its units for a whole one).
    const auto pointAt = [frame](int i) {
        auto* number = frame->findChild<QLabel*>(QStringLiteral("af6_%1").arg(i));
        const QString text = number->text();
        const int point = text.indexOf(QLatin1Char('.'));
        const QString decimals = point < 0 ? QString() : text.mid(point);
        return number->x() + number->width() - number->contentsMargins().right() -
               number->fontMetrics().horizontalAdvance(decimals);
    };
    struct Row {
        const char* name;
        std::array<double, 4> draws;
    };
    const Row rows[] = {
        {"two and three decimals, one and three",
         {sumDraw(512.25), sumDraw(45.125), sumDraw(334.6), sumDraw(328.029)}},
        {"whole numbers beside decimals", {0.0, sumDraw(45.125), sumDraw(700.5), sumDraw(10)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (double r : row.draws) w.random.queue(r);
        frame->generate(w.context);
        // The summands (0 and 1) and the difference's numbers (2 and 3) align within a pixel.
        EXPECT_NEAR(pointAt(0), pointAt(1), 1);
        EXPECT_NEAR(pointAt(2), pointAt(3), 1);
    }
}
