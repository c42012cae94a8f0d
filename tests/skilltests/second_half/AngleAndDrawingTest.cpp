/*
 * Tests for two question kinds, each driven by a `KindHarness` whose scripted random supplies the
 * draws. Angle measure maps one draw to a picture and key, judges typed text as a number, and
 * shows only the drawn picture. Drawing steps judges five boxes by step number and moves focus to
 * the first wrong box. The harness's `generate` and `judge` are called in the order a window would
 * call them, and `reseeds` counts how often a kind reseeded.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <algorithm>

#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/AngleQuestions.h"
#include "skilltests/second_half/DrawingSteps.h"
#include "skilltests/second_half/ScriptedDraws.h"

using namespace melvarin;
using namespace melvarin::testing;

TEST(AngleMeasure, EachPictureKeepsItsMeasure) {
    struct Row {
        const char* name;
        double r;
        int picture;
        const char* key;
    };
    // Per the rows, draws below a third give picture 0 with key 120, a half gives picture 1 with
    // key 160, and two thirds up to the top draw give picture 2 with key 20.
    const Row rows[] = {{"lowest draw", 0.0, 0, "120"},
                        {"just below a third", draw(0.3333), 0, "120"},
                        {"a half", 0.5, 1, "160"},
                        {"two thirds", draw(2.0 / 3), 2, "20"},
                        {"top draw stays in range", kTopDraw, 2, "20"}};
    for (const Row& row : rows) {
        ScriptedRandom random{row.r};
        const AngleMeasureQuestion q = makeAngleMeasure(random);
        EXPECT_EQ(q.picture, row.picture) << row.name;
        EXPECT_EQ(q.key, QLatin1String(row.key)) << row.name;
        // Making one question reseeds exactly once, whatever the draw.
        EXPECT_EQ(random.reseeds, 1) << row.name;
    }
}

TEST(AngleMeasure, TypedAnswersAreReadAsNumbers) {
    struct Row {
        QString typed;
        bool right;
    };
    // A leading blank, a trailing degree sign, inner blanks and digits of other scripts all read
    // as 120. Empty text, another number, 400 nines and letters are all judged wrong.
    const Row rows[] = {{QStringLiteral("120"), true},   {QStringLiteral("120.0"), true},
                        {QStringLiteral(" 120"), true},  {QStringLiteral("120°"), true},
                        {QStringLiteral("1 2 0"), true}, {QStringLiteral("١٢٠"), true},
                        {QStringLiteral("۱۲۰"), true},   {QString(), false},
                        {QStringLiteral("60"), false},   {QString(400, QLatin1Char('9')), false},
                        {QStringLiteral("abc"), false}};
    // Built directly as picture 0 with key "120", so judging needs no random draws.
    const AngleMeasureQuestion q{0, QStringLiteral("120")};
    for (const Row& row : rows)
        EXPECT_EQ(judgeAngleMeasure(q, row.typed), row.right) << row.typed.toStdString();
}

TEST(AngleMeasure, FrameShowsOnePictureAndJudgesAgainstIt) {
    KindHarness w;
    auto* frame = new AngleMeasureFrame(&w.top);
    auto* answer = frame->findChild<QLineEdit*>(QStringLiteral("Tk5"));
    ASSERT_NE(answer, nullptr);
    w.top.show();

    // Each pair is a draw and the index of the `zi_` picture it must show. The order 0.5, 0.9, 0.1
    // shows every picture once, after another was visible.
    for (const auto& [r, shown] : {std::pair{0.5, 1}, std::pair{0.9, 2}, std::pair{0.1, 0}}) {
        w.random.queue(r);
        frame->generate(w.context);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(
                frame->findChild<QWidget*>(QStringLiteral("zi_%1").arg(k))->isVisibleTo(frame),
                k == shown);
    }
    EXPECT_TRUE(frame->isVisibleTo(&w.top));

    answer->setText(QStringLiteral("20"));
    // Focus is put elsewhere first, so the next check proves that a wrong verdict moves it to the
    // answer box.
    w.top.setFocus();
    EXPECT_EQ(frame->judge(w.context), Verdict::Wrong);
    EXPECT_EQ(w.top.focusWidget(), answer);
    answer->setText(QStringLiteral("120"));
    EXPECT_EQ(frame->judge(w.context), Verdict::Right);

    // The kind's generation alone leaves the box as it is (in a test window the window empties
    // it first); the answer standing there is judged against the new question.
    w.random.queue(0.1);
    frame->generate(w.context);
    EXPECT_EQ(answer->text(), QStringLiteral("120"));
    EXPECT_EQ(frame->judge(w.context), Verdict::Right);

    // Clicking `Command6` must emit `answerRequested` exactly once.
    QSignalSpy pressed(frame, &QuestionFrame::answerRequested);
    frame->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    EXPECT_EQ(pressed.count(), 1);
}

TEST(DrawingSteps, EachBoxMustHoldItsStepNumber) {
    struct Row {
        const char* name;
        QStringList typed;
        int firstWrong;
    };
    // `firstMisnumberedStep` returns the index of the first box not holding its position plus one,
    // or -1. A repeated number fails at its second box, and typing the screen order fails at once.
    const Row rows[] = {
        {"all in order", {"1", "2", "3", "4", "5"}, -1},
        {"written with decimals", {"1.0", " 2", "3", "4.00", "5"}, -1},
        {"empty first box", {"", "2", "3", "4", "5"}, 0},
        {"only the fourth wrong", {"1", "2", "3", "x", "5"}, 3},
        {"one number twice", {"1", "1", "3", "4", "5"}, 1},
        {"screen order typed as given", {"2", "5", "3", "1", "4"}, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(firstMisnumberedStep(row.typed), row.firstWrong) << row.name;
}

TEST(DrawingSteps, FrameEmptiesItsBoxesAndFocusesTheFirstWrongOne) {
    KindHarness w;
    auto* frame = new DrawingStepsFrame(&w.top);
    QList<QLineEdit*> boxes;
    for (int i = 0; i < 5; ++i)
        boxes << frame->findChild<QLineEdit*>(QStringLiteral("tk6_%1").arg(i));
    ASSERT_FALSE(boxes.contains(nullptr));
    w.top.show();

    // Reading each row from its right end, upper row first, the steps are 2, 5, 3 and 1, 4.
    QList<QLineEdit*> upper, lower;
    // A box in the top third of the frame belongs to the upper row.
    for (QLineEdit* box : boxes) (box->y() < frame->height() / 3 ? upper : lower) << box;
    const auto rightToLeft = [](QLineEdit* a, QLineEdit* b) { return a->x() > b->x(); };
    std::sort(upper.begin(), upper.end(), rightToLeft);
    std::sort(lower.begin(), lower.end(), rightToLeft);
    QList<int> screenOrder;
    for (QLineEdit* box : upper + lower) screenOrder << boxes.indexOf(box) + 1;
    // Box i carries step i+1, so reading the screen right to left, top row first, gives box
    // indexes 1, 4, 2, 0, 3.
    EXPECT_EQ(screenOrder, (QList<int>{2, 5, 3, 1, 4}));

    for (int i = 0; i < 5; ++i) boxes[i]->setText(QString::number(i + 1));
    EXPECT_EQ(frame->judge(w.context), Verdict::Right);

    boxes[3]->setText(QStringLiteral("7"));
    EXPECT_EQ(frame->judge(w.context), Verdict::Wrong);
    EXPECT_EQ(w.top.focusWidget(), boxes[3]);

    // A new question, as the window makes it: the frame's answers cleared, then generated.
    frame->clearAnswers();
    frame->generate(w.context);
    // No reseed: this kind draws nothing at generation.
    EXPECT_EQ(w.random.reseeds, 0);
    for (QLineEdit* box : boxes) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(frame->judge(w.context), Verdict::Wrong);
    // With every box empty, the first box is the first wrong one and takes the focus.
    EXPECT_EQ(w.top.focusWidget(), boxes[0]);
}
