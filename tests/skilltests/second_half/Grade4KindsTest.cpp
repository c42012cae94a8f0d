/*
 * Checks the grade-4 question kinds of the second half against scripted draws. Fraction tests
 * queue draws with queueShuffle, scaleDraw or drawOfSeven, make a question from a fresh
 * ScriptedRandom and ShufflePool, and compare its captions and keys. They then pass typed answers
 * through the matching judge with expectAnswers, which checks verdict, box and refusal text
 * together. Frame tests build a kind inside a KindHarness, show and generate it, and fill its
 * lists or boxes in reading order. They then judge it and count the answerRequested signals its
 * button sends.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <vector>

#include "Grade4Answers.h"
#include "ScriptedDraws.h"
#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/ChoiceLists.h"
#include "skilltests/second_half/DrawingSteps.h"
#include "skilltests/second_half/GeometryFrames.h"
#include "skilltests/second_half/Grade4FractionQuestions.h"

// Lets googletest print a QString in a failed comparison as its text in quotes rather than as raw
// bytes; it sits in the global namespace beside QString, so argument-dependent lookup finds it.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace melvarin::testing {
namespace {

// The refusal the judges must give when a denominator is zero or left empty; the next two go with
// an answer equal to the question and with two answers equal to each other.
const QString kZero = QStringLiteral("لايمكن ان يكون المقام صفر");
const QString kLikeQuestion = QStringLiteral("يوجد اجابات تشبه السؤال");
const QString kLikeEachOther = QStringLiteral("يوجد اجابات متشابهه");

// One typed answer and how the judge must take it: box indexes into typed, so with six boxes
// holding three fractions, box 4 is the numerator of the third. A refusal left as {} expects an
// empty text.
struct Answer {
    const char* name;
    QStringList typed;
    Verdict verdict;
    int box;          // the box the pupil is sent to; -1 for a right answer
    QString refusal;  // what a refused answer says
};

using Judge = AnswerCheck (*)(const FractionQuestion&, const QStringList&);

// Runs the judge on each answer in turn; SCOPED_TRACE puts the answer's name on any failure, and
// the three checks are separate, so a wrong box still shows whether the verdict matched.
void expectAnswers(const FractionQuestion& q, Judge judge, const std::vector<Answer>& answers) {
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        const AnswerCheck check = judge(q, a.typed);
        EXPECT_EQ(check.verdict, a.verdict);
        EXPECT_EQ(check.box, a.box);
        EXPECT_EQ(check.refusal, a.refusal);
    }
}

// ---- Fractions named in words, written back unreduced.

TEST(FractionNames, NamesDrawnFromThePoolAndTheirTerms) {
    // entries are the pool numbers the shuffle must bring first, and captions and keys what the
    // maker must give for them; a row with no answers checks only the question.
    struct Row {
        const char* name;
        std::vector<int> entries;
        QStringList captions;
        QStringList keys;  // from the names' words: "ربعين" is two quarters
        std::vector<Answer> answers;
    };
    // In the first row, 2/4 written as 1/2 is Wrong at box 0, since names are written back
    // unreduced; the judge reads boxes as numbers, so "2.0", " 1" and "6.00" count as 2, 1 and 6.
    const Row rows[] = {
        {"two quarters, a half, a sixth",
         {4, 0, 10},
         {"ربعين", "نصف", "سدس"},
         {"2", "4", "1", "2", "1", "6"},
         {{"as named", {"2", "4", "1", "2", "1", "6"}, Verdict::Right, -1, {}},
          {"two quarters reduced", {"1", "2", "1", "2", "1", "6"}, Verdict::Wrong, 0, {}},
          {"wrong last denominator", {"2", "4", "1", "2", "1", "7"}, Verdict::Wrong, 5, {}},
          {"written with decimals", {"2.0", "4", " 1", "2", "1", "6.00"}, Verdict::Right, -1, {}}}},
        {"the last three names",
         {20, 19, 18},
         {"ستة اسباع", "خمسة اسباع", "اربعة اسباع"},
         {"6", "7", "5", "7", "4", "7"},
         {}},
        {"thirds and fifths",
         {2, 8, 1},
         {"ثلثين", "ثلاثة اخماس", "ثلث"},
         {"2", "3", "3", "5", "1", "3"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        queueShuffle(random, 0, 20, row.entries);
        ShufflePool pool;
        pool.shuffleIndex = 40;
        const FractionQuestion q = makeFractionNames(random, pool);
        EXPECT_EQ(q.captions, row.captions);
        EXPECT_EQ(q.keys, row.keys);
        // No draw may be left over, and next() fails on an empty queue, so the maker must take
        // exactly the queued draws.
        EXPECT_EQ(random.remaining(), 0u);
        expectAnswers(q, judgeBoxValues, row.answers);
    }
}

// ---- Fractions equal to a given one, and the missing terms.

// The draw that makes the whole part of r × 5 + 2 come out as `value` (2..6).
double scaleDraw(int value) {
    // Aims at the middle of the wanted unit: for value 3 the draw is 0.3, so r × 5 + 2 = 3.5,
    // whose whole part is 3, with half a unit of room on either side.
    return (value - 2 + 0.5) / 5.0;
}

TEST(EquivalentFractions, TheGivenFractionTheMissingTermsAndTheChecks) {
    // From the pool 2, 5, 3, 7, 4, 9 with scales 3 and 2: 2/5 = ..., 3/7 = ?/21, 4/? = 8/18.
    ScriptedRandom random;
    queueShuffle(random, 1, 10, {2, 5, 3, 7, 4, 9});
    random.queue({scaleDraw(3), scaleDraw(2)});
    ShufflePool pool;
    const FractionQuestion q = makeEquivalentFractions(random, pool);
    // The given fraction, the second fraction, the scaled third, then the shown denominator of the
    // second's partner and the shown numerator of the third: 2, 5 | 3, 7 | 8, 18 | 21 | 4.
    EXPECT_EQ(q.captions, (QStringList{"2", "5", "3", "7", "8", "18", "21", "4"}));
    EXPECT_EQ(random.remaining(), 0u);

    // Appends the missing numerator and denominator to the six texts; fractions is taken by value,
    // so right is left as it is. Boxes 0 to 5 hold the three fractions, 6 the numerator of ?/21
    // and 7 the denominator of 4/?.
    const auto typed = [](QStringList fractions, const char* numerator, const char* denominator) {
        return fractions << numerator << denominator;
    };
    const QStringList right = {"4", "10", "6", "15", "8", "20"};
    // Any fraction of value 2/5 passes, decimals included (0.4 over 1). In these cases a wrong
    // value is reported before any likeness refusal: 2/5 repeated first still gives Wrong at box 4
    // when the third value is wrong. A repeat is sent to the later of the two fractions (box 4 for
    // the first and third alike), and an empty denominator counts as zero.
    expectAnswers(
        q, judgeEquivalentFractions,
        {{"three others of the value", typed(right, "9", "9"), Verdict::Right, -1, {}},
         {"larger terms",
          typed({"20", "50", "200", "500", "0.4", "1"}, "9", "9"),
          Verdict::Right,
          -1,
          {}},
         {"the question itself second", typed({"4", "10", "2", "5", "8", "20"}, "9", "9"),
          Verdict::Refused, 2, kLikeQuestion},
         {"the first and third alike", typed({"4", "10", "6", "15", "4", "10"}, "9", "9"),
          Verdict::Refused, 4, kLikeEachOther},
         {"the first and second alike", typed({"4", "10", "4", "10", "8", "20"}, "9", "9"),
          Verdict::Refused, 2, kLikeEachOther},
         {"another value third, though the first repeats the question",
          typed({"2", "5", "6", "15", "3", "5"}, "9", "9"),
          Verdict::Wrong,
          4,
          {}},
         {"a zero denominator", typed({"4", "10", "6", "0", "8", "20"}, "9", "9"), Verdict::Refused,
          3, kZero},
         {"an empty denominator", typed({"4", "", "6", "15", "8", "20"}, "9", "9"),
          Verdict::Refused, 1, kZero},
         {"the missing numerator wrong", typed(right, "3", "9"), Verdict::Wrong, 6, {}},
         {"the missing denominator wrong", typed(right, "9", "18"), Verdict::Wrong, 7, {}}});
}

// Pushes the draws to their ends: the pairs 9,1 and 10,2 and 6,5 are shown made proper as 1/9,
// 2/10 and 5/6. The draws 0 and kTopDraw give the smallest and largest scales, 2 and 6, so the
// shown parts are 2/10 = ?/20 and 5/? = 30/36.
TEST(EquivalentFractions, EveryDrawnFractionIsProperAndScalesStayInRange) {
    ScriptedRandom random;
    queueShuffle(random, 1, 10, {9, 1, 10, 2, 6, 5});
    random.queue({0.0, kTopDraw});
    ShufflePool pool;
    const FractionQuestion q = makeEquivalentFractions(random, pool);
    // 1/9, 2/10, 5/6 with the scales 2 and 6.
    EXPECT_EQ(q.captions, (QStringList{"1", "9", "2", "10", "30", "36", "20", "5"}));
    // 2/18, 3/27 and 4/36 each equal 1/9, 4 makes 4/20 and 6 makes 5/6.
    expectAnswers(q, judgeEquivalentFractions,
                  {{"right", {"2", "18", "3", "27", "4", "36", "4", "6"}, Verdict::Right, -1, {}}});
}

// ---- Three fractions in ascending order: any fraction of each value.

TEST(OrderFractions, AscendingValuesAnyFractionOfEach) {
    struct Row {
        const char* name;
        std::vector<int> pool;
        std::vector<Answer> answers;
    };
    // Captions are the pool numbers as drawn, neither ordered nor made proper (7/5 stays). Any
    // fraction of each value passes (4/18 for 2/9, 14/10 for 7/5). A wrong order goes to the first
    // box of the first misplaced fraction: box 2 when the last two are swapped. Equal values may
    // stand together, and 1/2 may stand for 2/4.
    const Row rows[] = {
        {"3/4, 2/9, 7/5",
         {3, 4, 2, 9, 7, 5},
         {{"smallest first", {"2", "9", "3", "4", "7", "5"}, Verdict::Right, -1, {}},
          {"4/18 for 2/9", {"4", "18", "3", "4", "14", "10"}, Verdict::Right, -1, {}},
          {"as shown", {"3", "4", "2", "9", "7", "5"}, Verdict::Wrong, 0, {}},
          {"largest first", {"7", "5", "3", "4", "2", "9"}, Verdict::Wrong, 0, {}},
          {"last two swapped", {"2", "9", "7", "5", "3", "4"}, Verdict::Wrong, 2, {}},
          {"a zero denominator", {"2", "0", "3", "4", "7", "5"}, Verdict::Refused, 1, kZero}}},
        {"equal values 2/4 and 3/6",
         {5, 7, 2, 4, 3, 6},
         {{"the halves first", {"1", "2", "2", "4", "5", "7"}, Verdict::Right, -1, {}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        // The pool runs 2..9, so no shown denominator is 0 or 1.
        queueShuffle(random, 2, 9, row.pool);
        ShufflePool pool;
        const FractionQuestion q = makeOrderFractions(random, pool);
        QStringList captions;
        for (int n : row.pool) captions << QString::number(n);
        EXPECT_EQ(q.captions, captions);
        EXPECT_EQ(random.remaining(), 0u);
        expectAnswers(q, judgeFractionValues, row.answers);
    }
}

// ---- A sum and a difference, as lines and as stories.

TEST(FractionSums, ProperFractionsTheLargerFirstAndAnyFractionOfTheValue) {
    struct Row {
        const char* name;
        std::vector<int> drawn;  // the eight whole numbers drawn, 2..8
        QStringList captions;    // as shown, each fraction made proper
        std::vector<Answer> answers;
    };
    // Equal draws make n/(n+1) (8 and 8 give 8/9), other pairs are made proper (7 and 3 give 3/7),
    // and the difference puts the larger first. First row: 8/9 + 3/7 = 56/63 + 27/63 = 83/63 and
    // 3/4 − 2/5 = 15/20 − 8/20 = 7/20. The judge stops at the first faulty fraction: a wrong sum
    // is Wrong at box 0, though the empty difference denominator would be refused alone.
    const Row rows[] = {
        {"8 and 8 show 8/9, 7 and 3 show 3/7; 2/5 - 3/4 shows 3/4 - 2/5",
         {8, 8, 7, 3, 2, 5, 3, 4},
         {"8", "9", "3", "7", "3", "4", "2", "5"},
         {{"83/63 and 7/20", {"83", "63", "7", "20"}, Verdict::Right, -1, {}},
          {"unreduced", {"166", "126", "14", "40"}, Verdict::Right, -1, {}},
          {"wrong sum, the difference not looked at", {"83", "64", "7", ""}, Verdict::Wrong, 0, {}},
          {"zero sum denominator", {"83", "0", "7", "20"}, Verdict::Refused, 1, kZero},
          {"empty difference denominator", {"83", "63", "7", ""}, Verdict::Refused, 3, kZero}}},
        {"5 and 5 show 5/6; 2/4 - 3/6 is nothing",
         {5, 5, 2, 3, 2, 4, 3, 6},
         {"5", "6", "2", "3", "2", "4", "3", "6"},
         {{"3/2 and 0 over 5", {"3", "2", "0", "5"}, Verdict::Right, -1, {}},
          {"an empty numerator is 0", {"3", "2", "", "5"}, Verdict::Right, -1, {}}}},
        {"2/3 + 2/4 and 2/3 - 5/8",
         {2, 3, 2, 4, 2, 3, 5, 8},
         {"2", "3", "2", "4", "2", "3", "5", "8"},
         {{"7/6 and 1/24", {"7", "6", "1", "24"}, Verdict::Right, -1, {}},
          {"14/12 and 2/48", {"14", "12", "2", "48"}, Verdict::Right, -1, {}},
          {"7 over 0", {"7", "0", "1", "24"}, Verdict::Refused, 1, kZero}}},
        {"7/8 + 7/8 is more than one whole",
         {7, 8, 7, 8, 2, 3, 4, 5},
         {"7", "8", "7", "8", "4", "5", "2", "3"},
         {{"7/4 and 2/15", {"7", "4", "2", "15"}, Verdict::Right, -1, {}},
          {"14/8", {"14", "8", "2", "15"}, Verdict::Right, -1, {}}}},
    };
    // Row two: 5/6 + 2/3 = 3/2 and 2/4 − 3/6 = 0, so 0 over 5 passes and an empty numerator reads
    // as 0. Row four: 7/8 + 7/8 = 7/4 and 4/5 − 2/3 = 2/15.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        // For 8 the draw is (8 − 2 + 0.5)/7, about 0.93, so r × 7 + 2 comes to 8.5 and its whole
        // part is 8.
        for (int n : row.drawn) random.queue(drawOfSeven(n, 2));
        ShufflePool pool;
        const FractionQuestion q = makeFractionSums(random, pool);
        EXPECT_EQ(q.captions, row.captions);
        // The maker must reseed exactly once; ScriptedRandom only counts reseeds, so the queued
        // draws are untouched by it.
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_EQ(random.remaining(), 0u);
        expectAnswers(q, judgeFractionValues, row.answers);
    }
}

// ---- The drop-down kinds: every list must hold its key.

TEST(ChoiceLists, EveryListMustHoldItsKey) {
    struct Row {
        const char* name;
        std::vector<int> chosen;
        int firstWrong;
    };
    // The key of each list by position. A chosen index of -1 is a list left empty, and
    // firstWrongChoice gives the index of the first list that differs from its key, or -1 when all
    // match. A list missing from a short chosen vector counts as wrong, so two lists against seven
    // keys give 2.
    const std::vector<int> keys = {2, 3, 5, 1, 6, 4, 0};
    const Row rows[] = {
        {"all right", {2, 3, 5, 1, 6, 4, 0}, -1},
        {"the first row wrong", {3, 3, 5, 1, 6, 4, 0}, 0},
        {"the last row left empty", {2, 3, 5, 1, 6, 4, -1}, 6},
        {"nothing chosen", {-1, -1, -1, -1, -1, -1, -1}, 0},
        {"fewer lists than keys", {2, 3}, 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(firstWrongChoice(row.chosen, keys), row.firstWrong) << row.name;
}

TEST(ChoiceLists, TheFramesAsAPupilReadsThem) {
    struct Row {
        const char* name;
        QuestionFrame* (*make)(QWidget*);
        const char* button;
        QStringList right;  // in reading order
        QStringList wrong;
    };
    const QString notParallel = QStringLiteral("غير متوازي");
    QStringList wrongQuadrilateral = quadrilateralAnswers();
    // chooseInOrder asserts that each text is found, so the first list must also hold the vertices
    // text.
    wrongQuadrilateral[0] = wrongQuadrilateral[1];  // the name row counts too
    QStringList wrongTriangles = triangleKindsAnswers();
    wrongTriangles[3] = wrongTriangles[4];  // one wrong choice in the sides row
    // The wrong choices: the angles swap their first two, and the parallel lines mark all six not
    // parallel, wrong in the two places where the key says parallel.
    const Row rows[] = {
        {"angles", makeAngleKinds, "Command4", angleKindsAnswers(), {"قايمه", "حاده", "منفرجه"}},
        {"triangles", makeTriangleKinds, "Command5", triangleKindsAnswers(), wrongTriangles},
        {"parallel lines",
         makeParallelLines,
         "Command6",
         parallelLinesAnswers(),
         {notParallel, notParallel, notParallel, notParallel, notParallel, notParallel}},
        {"quadrilateral", makeQuadrilateralParts, "Command8", quadrilateralAnswers(),
         wrongQuadrilateral},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KindHarness h;
        // ASSERT_TRUE ends the whole test, not just this row, when the made frame is no
        // ChoiceListsFrame.
        auto* frame = qobject_cast<ChoiceListsFrame*>(row.make(&h.top));
        ASSERT_TRUE(frame);
        h.top.show();
        frame->generate(h.context);
        // No draws are queued, so any draw would also fail in next(); zero reseeds shows that
        // generate does not even reseed.
        EXPECT_EQ(h.random.reseeds, 0) << "nothing is drawn";
        for (QComboBox* list : frame->lists()) EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(frame->judge(h.context), Verdict::Wrong) << "nothing chosen";

        // Right and then wrong on the same showing, with no generate between, so the second
        // judgment must read the changed choices.
        chooseInOrder(frame, row.right);
        EXPECT_EQ(frame->judge(h.context), Verdict::Right);
        chooseInOrder(frame, row.wrong);
        EXPECT_EQ(frame->judge(h.context), Verdict::Wrong);

        // A new showing starts with nothing chosen.
        frame->generate(h.context);
        for (QComboBox* list : frame->lists()) EXPECT_EQ(list->currentIndex(), -1);

        // One click on the named button must send exactly one answerRequested.
        QSignalSpy pressed(frame, &QuestionFrame::answerRequested);
        auto* button = frame->findChild<QPushButton*>(QLatin1String(row.button));
        ASSERT_TRUE(button);
        button->click();
        EXPECT_EQ(pressed.count(), 1);
    }
}

// ---- The square and the rectangle: each box numbers the step of its picture.

TEST(DrawingSteps, SquareAndRectangleNumberedAsThePicturesStand) {
    KindHarness h;
    DrawingStepsFrame frame(&h.top, squareAndRectangleSteps());
    h.top.show();
    QList<QLineEdit*> upper;
    QList<QLineEdit*> lower;
    // Boxes are found by object name; a missing name leaves nullptr in the list, which the ASSERTs
    // catch before anything is typed.
    for (int i = 1; i <= 5; ++i)
        upper << frame.findChild<QLineEdit*>(QStringLiteral("tk6_%1").arg(i));
    for (int i = 1; i <= 6; ++i)
        lower << frame.findChild<QLineEdit*>(QStringLiteral("tkk_%1").arg(i));
    ASSERT_FALSE(upper.contains(nullptr));
    ASSERT_FALSE(lower.contains(nullptr));
    // Numbers go into the boxes in reading order, rightmost first, not in name order.
    typeFromTheRight(upper, {2, 5, 3, 1, 4});
    typeFromTheRight(lower, {3, 5, 1, 4, 6, 2});
    EXPECT_EQ(frame.judge(h.context), Verdict::Right);

    // A right upper row and a wrong lower one: the focus goes to the first wrong lower box.
    typeFromTheRight(lower, {3, 5, 1, 6, 4, 2});
    EXPECT_EQ(frame.judge(h.context), Verdict::Wrong);
    // lower is in name order, so this expects tkk_4 to be the fourth box from the right, the one
    // given 6 instead of 4.
    EXPECT_EQ(h.top.focusWidget(), lower[3]);

    QSignalSpy pressed(&frame, &QuestionFrame::answerRequested);
    frame.findChild<QPushButton*>(QStringLiteral("Command13"))->click();
    EXPECT_EQ(pressed.count(), 1);
}

// ---- The perimeter problems stand as made: every number 0, a button that does nothing.

TEST(PerimeterProblems, ShownWithNoNumbersAndNeverAnswered) {
    KindHarness h;
    PerimeterProblemsFrame frame(&h.top);
    h.top.show();
    frame.generate(h.context);
    for (int i = 0; i < 6; ++i) {
        // Each of the six numbers l7_0..l7_5 must read 0 after generate, and the three answer
        // boxes tae_0..tae_2 must exist.
        auto* number = frame.findChild<QLabel*>(QStringLiteral("l7_%1").arg(i));
        ASSERT_TRUE(number) << i;
        EXPECT_EQ(number->text(), QStringLiteral("0"));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(frame.findChild<QLineEdit*>(QStringLiteral("tae_%1").arg(i)));
    QSignalSpy pressed(&frame, &QuestionFrame::answerRequested);
    frame.findChild<QPushButton*>(QStringLiteral("Command14"))->click();
    // Unlike the other kinds, a click on Command14 must send no answerRequested at all.
    EXPECT_EQ(pressed.count(), 0);
}

}  // namespace
}  // namespace melvarin::testing
