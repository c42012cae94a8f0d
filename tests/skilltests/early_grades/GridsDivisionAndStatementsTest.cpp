/*
 * Tests the question frames at positions 7 and 9 to 13 of form3Config: the two product grids,
 * written multiplication, division, the check of a division, and the perpendicular-statement
 * marks. Each test builds a frame under a Bench's top widget and queues shuffles on its
 * PlacingRandom to fix which numbers generate() shows. It then types into line edits or clicks
 * labels by object name and reads the Verdict from answer(). The pool's shuffleIndex is set before
 * generation and read afterwards to follow where each frame takes its numbers from the shuffles.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <set>

#include "skilltests/early_grades/EarlyGradeWindows.h"
#include "skilltests/early_grades/EarlyGradesTestSupport.h"
#include "skilltests/early_grades/ProductGrid.h"
#include "skilltests/first_half/PerpendicularStatements.h"
#include "support/RecordedDrawing.h"
#include "ui/PaintedPicture.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Four hundred nines is about 10^400, beyond the largest double (about 1.8 × 10^308), so reading
// it as a number cannot give a finite value.
const QString kHuge = QString(400, QLatin1Char('9'));

// Builds the kind at that position in form3Config's list with the bench's top widget as parent, so
// findChild and the bench's caption and type helpers reach its children.
QuestionFrame* frameOf(Bench& bench, int position) {
    return form3Config().kinds.at(position)(&bench.top);
}

// The factor labels of a grid as the rows show them, worked out by hand.
QStringList captionsOf(const std::vector<int>& factors) {
    // Row i of a grid multiplies factor i by factor i + 8, so a 16-factor list gives eight
    // products.
    QStringList captions;
    for (int f : factors) captions << QString::number(f);
    return captions;
}

// Eight products of the grid 2..9 times 9..2: row i is (9 - i) × (i + 2).
const std::vector<int> kTable = {2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 3, 2};
// Products of kTable's pairs i and i + 8, for example row 3 is 5 × 6 = 30; they are the right
// answers whenever the grid shows kTable.
const QStringList kTableProducts = {"18", "24", "28", "30", "30", "28", "24", "18"};

}  // namespace

TEST(ProductGrid, TimesTableShowsTwoToNineTwiceAndLeavesThePlaceAtEight) {
    // Each 2..9 shuffle takes eight draws; random.done() afterwards shows the frame drew exactly
    // two shuffles.
    Bench bench;
    QuestionFrame* frame = frameOf(bench, 9);
    EXPECT_EQ(frame->objectName(), QStringLiteral("f11"));
    EXPECT_TRUE(frame->title().isEmpty());
    // Starting at 55 shows the frame does not carry on from the pool's place: the test expects 8
    // at the end.
    bench.pool.shuffleIndex = 55;
    bench.random.place(2, 9, {{0, 5}, {1, 9}, {2, 2}});
    bench.random.place(2, 9, {{0, 9}, {1, 8}});
    frame->generate(bench.context);
    EXPECT_TRUE(bench.random.done());
    EXPECT_EQ(bench.pool.shuffleIndex, 8);
    QStringList outer, inner;
    for (int i = 0; i < 8; ++i) {
        outer << bench.caption(arrayName(QStringLiteral("aa11"), i));
        inner << bench.caption(arrayName(QStringLiteral("aa11"), i + 8));
    }
    // The first shuffle fills the outer labels aa11_0..7 and the second the inner ones aa11_8..15,
    // each keeping its wanted numbers at the front.
    EXPECT_EQ(outer.mid(0, 3), QStringList({"5", "9", "2"}));
    EXPECT_EQ(inner.mid(0, 2), QStringList({"9", "8"}));
    for (const QStringList& half : {outer, inner}) {
        std::set<QString> each(half.begin(), half.end());
        EXPECT_EQ(each, (std::set<QString>{"2", "3", "4", "5", "6", "7", "8", "9"}));
    }
}

TEST(ProductGrid, TimesTensGivesTensHundredsAndThousandsOfDifferentDigits) {
    Bench bench;
    QuestionFrame* frame = frameOf(bench, 10);
    EXPECT_EQ(frame->objectName(), QStringLiteral("F10"));
    EXPECT_EQ(frame->title(), QStringLiteral("Frame1"));
    // All eight digits 2..9 are placed, so the tens, hundreds and thousands use eight different
    // digits; the empty second shuffle leaves 2..9 in order for the other factors.
    bench.random.place(2, 9, {{0, 3}, {1, 9}, {2, 4}, {3, 7}, {4, 2}, {5, 8}, {6, 5}, {7, 6}});
    bench.random.place(2, 9, {});
    frame->generate(bench.context);
    QStringList large;
    for (int i = 0; i < 8; ++i) large << bench.caption(arrayName(QStringLiteral("aa"), i));
    // The first three digits are scaled by 10, the next three by 100 and the last two by 1000, for
    // example 7 at place 3 gives 700.
    EXPECT_EQ(large, QStringList({"30", "90", "40", "700", "200", "800", "5000", "6000"}));
    for (int i = 8; i < 16; ++i)
        EXPECT_EQ(bench.caption(arrayName(QStringLiteral("aa"), i)), QString::number(i - 6));
    EXPECT_EQ(bench.pool.shuffleIndex, 8);
}

TEST(ProductGrid, TheFirstWrongRowFromTheTop) {
    struct Row {
        const char* name;
        QStringList typed;
        int wrongRow;
    };
    // Copies the right products and replaces only the listed rows, so each row below differs from
    // a right grid just where it says.
    auto with = [](std::initializer_list<std::pair<int, QString>> changes) {
        QStringList typed = kTableProducts;
        for (const auto& [i, text] : changes) typed[i] = text;
        return typed;
    };
    const Row rows[] = {
        {"eight right products", kTableProducts, -1},
        {"row 3 wrong, rows 4 to 7 wrong too", with({{3, "31"}, {4, "1"}, {7, "1"}}), 3},
        {"row 1 wrong and row 4 wrong", with({{1, "1"}, {4, "2"}}), 1},
        {"a decimal point and a zero", with({{1, "24.0"}}), -1},
        {"letters after the number", with({{1, "24abc"}}), -1},
        {"a number too large for a double", with({{7, kHuge}}), 7},
    };
    // A typed "24.0" and "24abc" still count as 24, while kHuge counts as wrong; rows after the
    // first wrong one do not change the result.
    for (const Row& row : rows)
        EXPECT_EQ(firstWrongProduct(captionsOf(kTable), row.typed), row.wrongRow) << row.name;
    // 9000 × 9 does not fit 16 bits; a comma after the thousands reads 81.
    QStringList tens = captionsOf({9000, 20, 300, 400, 500, 60, 7000, 80, 9, 2, 3, 4, 5, 6, 7, 8});
    // Each is the product of a pair i and i + 8 of tens, for example 7000 × 7 = 49000.
    QStringList typed = {"81000", "40", "900", "1600", "2500", "360", "49000", "640"};
    EXPECT_EQ(firstWrongProduct(tens, typed), -1);
    typed[0] = QStringLiteral("81,000");
    EXPECT_EQ(firstWrongProduct(tens, typed), 0);
}

// A grid frame refuses an answer while a box holds no number, blanks included, and puts the
// focus in the first such box from the top; otherwise it judges from the top.
TEST(ProductGrid, TheFrameRefusesABoxWithoutANumber) {
    Bench bench;
    QuestionFrame* frame = frameOf(bench, 9);
    bench.top.show();
    // The identity shuffle gives outer factors 2..9 and the placed one gives inner 9..2, which is
    // kTable, so kTableProducts are the right answers.
    bench.random.place(2, 9, {});
    bench.random.place(2, 9, {{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}});
    frame->generate(bench.context);
    const auto box = [&](int i) { return arrayName(QStringLiteral("Te11"), i); };
    for (int i = 0; i < 8; ++i) bench.type(box(i), kTableProducts[i]);
    EXPECT_EQ(frame->answer(bench.context), Verdict::Right);

    bench.type(box(5), QStringLiteral("1"));
    bench.type(box(2), QString());
    // The empty box refuses the answer even though row 5 is already wrong.
    EXPECT_EQ(frame->answer(bench.context), Verdict::Refused) << "row 2 empty, row 5 wrong";
    EXPECT_EQ(bench.platform.messages.last(), QStringLiteral("لاتترك سؤال"));
    EXPECT_EQ(bench.top.focusWidget(), frame->findChild<QLineEdit*>(box(2)));
    // A box holding only blanks counts as having no number.
    bench.type(box(2), QStringLiteral("  "));
    EXPECT_EQ(frame->answer(bench.context), Verdict::Refused) << "blanks only";
    bench.type(box(2), kTableProducts[2]);
    EXPECT_EQ(frame->answer(bench.context), Verdict::Wrong) << "row 5";

    // The wrong row stays marked until the next press, a refused one included.
    frame->answerRecorded(false);
    QWidget* highlight = frame->findChild<QWidget*>(QStringLiteral("Sh11_5"));
    EXPECT_TRUE(highlight->isVisible());
    bench.type(box(0), QString());
    // Emptying row 0 makes this press a refusal, and that press alone is expected to hide the
    // earlier highlight.
    EXPECT_EQ(frame->answer(bench.context), Verdict::Refused);
    EXPECT_FALSE(highlight->isVisible());
}

// Division and multiplication take their numbers from fresh shuffles at the pool's place,
// the place kept inside each pool.
TEST(WrittenArithmetic, NumbersComeFromTheShufflesAtThePoolsPlace) {
    struct Row {
        const char* name;
        int position;
        int startPlace;
        // Each tuple queues one full shuffle of lo..hi with number moved to place; a 100..999
        // shuffle costs 900 draws, which PlacingRandom works out as they are asked for.
        std::vector<std::tuple<int, int, int, int>> shuffles;  // lo, hi, place, number
        std::vector<std::pair<const char*, const char*>> captions;
        int endPlace;
    };
    // From place 88 the second factor is taken at 0 and the place ends at 1, but from 87 it is
    // taken at 88 and ends at 89. Division restarts from 9 but not from 7; the check row shows 100
    // ÷ 7 as quotient 14 and remainder 2.
    const Row rows[] = {
        {"multiplication from place 88: the second factor restarts at 0",
         11,
         88,
         {{100, 999, 88, 345}, {10, 99, 0, 67}},
         {{"a_0", "345"}, {"a_1", "67"}},
         1},
        {"multiplication from place 87: the second factor at 88",
         11,
         87,
         {{100, 999, 87, 345}, {10, 99, 88, 98}},
         {{"a_0", "345"}, {"a_1", "98"}},
         89},
        {"division from place 7",
         12,
         7,
         {{2, 9, 7, 6}, {100, 999, 8, 455}},
         {{"a_12", "6"}, {"a_11", "455"}},
         9},
        {"division from place 9 restarts at 0",
         12,
         9,
         {{2, 9, 0, 4}, {100, 999, 1, 126}},
         {{"a_12", "4"}, {"a_11", "126"}},
         2},
        {"division check",
         13,
         3,
         {{2, 9, 3, 7}, {100, 999, 4, 100}},
         {{"af7_0", "100"}, {"af7_1", "7"}, {"af7_3", "14"}, {"af7_2", "2"}, {"af7_4", "14"}},
         5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = frameOf(bench, row.position);
        // Each row gets a fresh bench, so the starting place and queued shuffles of one row cannot
        // reach another.
        bench.pool.shuffleIndex = row.startPlace;
        for (auto [lo, hi, place, number] : row.shuffles)
            bench.random.place(lo, hi, {{place, number}});
        frame->generate(bench.context);
        EXPECT_TRUE(bench.random.done());
        for (auto [label, text] : row.captions)
            EXPECT_EQ(bench.caption(QLatin1String(label)), QLatin1String(text)) << label;
        EXPECT_EQ(bench.pool.shuffleIndex, row.endPlace);
    }
}

TEST(WrittenArithmetic, JudgesTheTypedAnswers) {
    struct Row {
        const char* name;
        int position;
        std::vector<std::tuple<int, int, int, int>> shuffles;
        QStringList boxes;
        QStringList typed;
        bool right;
    };
    // Puts a at place 0 of the 100..999 shuffle and b at place 1 of 10..99, matching a pool that
    // starts at place 0.
    const auto times = [](int a, int b) {
        return std::vector<std::tuple<int, int, int, int>>{{100, 999, 0, a}, {10, 99, 1, b}};
    };
    // The divisor comes first, from 2..9 at place 0, and then the dividend from 100..999 at place
    // 1.
    const auto divide = [](int dividend, int divisor) {
        return std::vector<std::tuple<int, int, int, int>>{{2, 9, 0, divisor},
                                                           {100, 999, 1, dividend}};
    };
    const QStringList product = {"Te1_3"};
    const QStringList quotient = {"te3_0", "te3_1"};
    const QStringList check = {"Tf_0", "Tf_1", "Tf_2"};
    // Spaces inside a number and a unit after it are accepted. A division answer needs a whole
    // quotient and a remainder from 0 up to below the divisor: 15 × 7 − 5 and 14.5 × 7 − 1.5 both
    // give 100 yet are wrong. The check boxes take dividend, divisor and remainder in that order.
    const Row rows[] = {
        {"100 x 10 = 1000", 11, times(100, 10), product, {"1000"}, true},
        {"a blank before and inside", 11, times(100, 10), product, {" 1 000"}, true},
        {"a unit after the number", 11, times(100, 10), product, {"1000 cm"}, true},
        {"999", 11, times(100, 10), product, {"999"}, false},
        {"999 x 99", 11, times(999, 99), product, {"98901"}, true},
        {"100 / 7 = 14 r 2", 12, divide(100, 7), quotient, {"14", "2"}, true},
        {"14 r 3", 12, divide(100, 7), quotient, {"14", "3"}, false},
        {"13 r 9: the remainder is not below the divisor",
         12,
         divide(100, 7),
         quotient,
         {"13", "9"},
         false},
        {"0 r 100", 12, divide(100, 7), quotient, {"0", "100"}, false},
        {"15 r -5: a negative remainder", 12, divide(100, 7), quotient, {"15", "-5"}, false},
        {"14.5 r -1.5: no whole quotient", 12, divide(100, 7), quotient, {"14.5", "-1.5"}, false},
        {"126 / 9 = 14 r 0", 12, divide(126, 9), quotient, {"14", "0"}, true},
        {"a quotient too large for a double", 12, divide(126, 9), quotient, {kHuge, "0"}, false},
        {"check of 100 / 7", 13, divide(100, 7), check, {"100", "7", "2"}, true},
        {"check with the boxes swapped", 13, divide(100, 7), check, {"7", "100", "2"}, false},
        {"check of 126 / 9", 13, divide(126, 9), check, {"126", "9", "0"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = frameOf(bench, row.position);
        for (auto [lo, hi, place, number] : row.shuffles)
            bench.random.place(lo, hi, {{place, number}});
        frame->generate(bench.context);
        for (int i = 0; i < row.boxes.size(); ++i) bench.type(row.boxes[i], row.typed[i]);
        EXPECT_EQ(frame->answer(bench.context), verdictOf(row.right));
        // An empty box is refused, also where its number would be 0.
        bench.type(row.boxes.last(), QString());
        EXPECT_EQ(frame->answer(bench.context), Verdict::Refused);
    }
}

TEST(PerpendicularStatements, AllFiveMarksMustAgreeWithTheKey) {
    struct Row {
        const char* name;
        // A click on Im3_i sets a tick and one on Im8_i a cross.
        const char* marks;  // per statement: t a tick, x a cross, - none
        bool right;
    };
    // Only "xtttx" matches the key, so an unmarked statement, all ticks or the reversed key each
    // make the answer wrong.
    const Row rows[] = {
        {"no mark at all", "-----", false},
        {"wrong, right, right, right, wrong", "xtttx", true},
        {"four right and one unmarked", "xttt-", false},
        {"every statement ticked", "ttttt", false},
        {"the key reversed", "txxxt", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        QuestionFrame* frame = frameOf(bench, 7);
        EXPECT_EQ(frame->objectName(), QStringLiteral("F8"));
        frame->generate(bench.context);
        for (int i = 0; i < 5; ++i) {
            const char mark = row.marks[i];
            if (mark == '-') continue;
            const char* area = mark == 't' ? "Im3" : "Im8";
            QTest::mouseClick(frame->findChild<QLabel*>(arrayName(QLatin1String(area), i)),
                              Qt::LeftButton);
        }
        EXPECT_EQ(frame->answer(bench.context), verdictOf(row.right));
    }
}

TEST(PerpendicularStatements, TheLastClickDecidesAndPicturesFollowThePointer) {
    Bench bench;
    auto* frame = static_cast<PerpendicularStatementsFrame*>(frameOf(bench, 7));
    bench.top.show();
    frame->generate(bench.context);
    const auto label = [&](const char* array, int i) {
        return frame->findChild<QLabel*>(arrayName(QLatin1String(array), i));
    };
    // The key stands with the statements, in the layout: 2, 1, 1, 1, 2.
    QStringList keys;
    // The key is read from each statement label's "tag" property: 1 means a tick and 2 a cross,
    // which is the xtttx pattern of the previous test.
    for (int i = 0; i < 5; ++i) keys << label("La", i)->property("tag").toString();
    EXPECT_EQ(keys, QStringList({"2", "1", "1", "1", "2"}));

    QTest::mouseClick(label("Im3", 2), Qt::LeftButton);
    EXPECT_EQ(frame->marks().at(2), QStringLiteral("1"));
    // A later click on the cross replaces the earlier tick on the same statement, and the
    // statement's pp_2 picture is expected to be set.
    QTest::mouseClick(label("Im6", 2), Qt::LeftButton);
    EXPECT_EQ(frame->marks().at(2), QStringLiteral("2"));
    EXPECT_FALSE(label("pp", 2)->pixmap().isNull());
    EXPECT_TRUE(frame->marks().at(1).isEmpty());

    // Over the tick button its picture shows; into the ring round it, it hides again.
    const auto moveOver = [](QWidget* w) {
        // The move carries no buttons, so it reaches the label as hovering and not as a click.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    };
    // Im5 and Im6 are the tick and cross pictures; they show over Im3 and Im8 and hide over the
    // surrounding rings Im4 and Im7.
    EXPECT_FALSE(label("Im5", 4)->isVisible());
    moveOver(label("Im3", 4));
    EXPECT_TRUE(label("Im5", 4)->isVisible());
    moveOver(label("Im4", 4));
    EXPECT_FALSE(label("Im5", 4)->isVisible());
    moveOver(label("Im8", 4));
    EXPECT_TRUE(label("Im6", 4)->isVisible());
    moveOver(label("Im7", 4));
    EXPECT_FALSE(label("Im6", 4)->isVisible());
    EXPECT_TRUE(frame->marks().at(4).isEmpty()) << "passing over sets no mark";
}

// Statement 3 says the two lines beside it are perpendicular, and it is keyed right: the
// figure, read back from what it draws, must show two lines that cross at a right angle,
// the one cut off at the figure's lower edge.
TEST(PerpendicularStatements, TheFigureBesideStatementThreeShowsARightAngle) {
    Bench bench;
    QuestionFrame* frame = frameOf(bench, 7);
    const QLabel* statement = frame->findChild<QLabel*>(QStringLiteral("La_3"));
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->text(), QStringLiteral("المستقيمان متعامدان"));
    EXPECT_EQ(statement->property("tag").toString(), QStringLiteral("1"));
    const auto* figure = frame->findChild<PaintedPicture*>(QStringLiteral("Frame2"));
    ASSERT_TRUE(figure);
    // Beside the statement: on its row, to its left.
    EXPECT_LT(figure->geometry().right(), statement->geometry().left());
    // The figure's top lies above the statement's middle and its bottom below it, so the two share
    // a row.
    EXPECT_LT(figure->geometry().top(), statement->geometry().center().y());
    EXPECT_GT(figure->geometry().bottom(), statement->geometry().center().y());

    // Replays the figure's painter onto a recording; the length filter of 10 keeps the two long
    // lines and drops shorter strokes.
    const RecordedDrawing drawing = recordDrawing(figure->size(), figure->painter());
    const QList<QLineF> lines = drawing.linesLongerThan(10);
    ASSERT_EQ(lines.size(), 2);
    QPointF crossing;
    ASSERT_EQ(lines[0].intersects(lines[1], &crossing), QLineF::BoundedIntersection);
    EXPECT_TRUE(QRectF(figure->rect()).contains(crossing)) << crossing.x() << ", " << crossing.y();
    // angleTo gives 0..360 degrees counter-clockwise, so taking it modulo 180 makes 90 and 270
    // both read as 90.
    EXPECT_NEAR(std::fmod(lines[0].angleTo(lines[1]), 180.0), 90.0, 1e-9);
    // One line runs on below the figure, which cuts it off there.
    const auto lowest = [](const QLineF& l) { return std::max(l.y1(), l.y2()); };
    EXPECT_GT(std::max(lowest(lines[0]), lowest(lines[1])), figure->height());
}
