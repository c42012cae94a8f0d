/*
 * Checks each first-half question frame end to end. A frame is built in a dialog and handed
 * scripted draws through a QuestionContext, then generated; its labels and verdicts are then
 * compared with fixed expectations. The table test runs six kinds through the same steps:
 * generate, read the captions, type into boxes, judge. Two further tests check that the properties
 * frame shows only the drawn expression, and that the merchant frame marks just its first wrong
 * box. A frame must be generated before its captions are read or its boxes judged, because
 * generation uses up the queued draws that fix the numbers.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>

#include "skilltests/first_half/MerchantProblemFrame.h"
#include "skilltests/first_half/MultiplicationFrames.h"
#include "skilltests/frame/ShufflePool.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "support/PoolDraws.h"
#include "support/TestData.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

using Texts = std::map<QString, QString>;

// One kind's frame with fixed draws: the captions it must show, and answers typed into
// its boxes with the verdict they must get.
struct Row {
    // Printed with every failed expectation, so the failing kind can be told apart inside the
    // shared loop.
    const char* name;
    KindFactory make;
    // Must queue exactly the draws the kind's generate uses, because the loop fails if any is left
    // over.
    std::function<void(ScriptedRandom&)> draws;
    Texts captions;
    // Answer sets run in order, and only the boxes a set names are cleared and retyped, so a later
    // set inherits every box an earlier set filled.
    std::vector<std::pair<Texts, Verdict>> answers;
};

// Turns a UTF-8 literal into the QString used for every box name, caption and typed text in the
// rows.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

TEST(KindFrames, ShowTheQuestionAndJudgeTheTypedAnswer) {
    const Row rows[] = {
        {"f6 multiplication properties",
         kind<MultiplicationPropertiesFrame>,
         [](ScriptedRandom& r) { r.queue(0.5); },
         {{q("ak_1"), q("4   ×   31  ")}},
         {{{{q("Te6"), q("124")}}, Verdict::Right}, {{{q("Te6"), q("264")}}, Verdict::Wrong}}},
        {"f1 long multiplication",
         kind<LongMultiplicationFrame>,
         [](ScriptedRandom& r) {
             // 123 × 456 = 56088, so the plain digits are right and the comma-grouped "56,088" is
             // wrong.
             queuePlacing(r, 100, 999, {{0, 123}, {1, 456}});
         },
         {{q("a_0"), q("123")}, {q("a_1"), q("456")}},
         {{{{q("Te1"), q("56088")}}, Verdict::Right}, {{{q("Te1"), q("56,088")}}, Verdict::Wrong}}},
        {"f2 division with remainder",
         kind<DivisionWithRemainderFrame>,
         [](ScriptedRandom& r) {
             // 1000 ÷ 40 = 25 with nothing over, so quotient 25 with an empty remainder box
             // passes. Quotient 24 with remainder 40 fails because that remainder equals the
             // divisor.
             queuePlacing(r, 10, 99, {{0, 40}});
             queuePlacing(r, 1000, 9999, {{1, 1000}});
         },
         {{q("a_2"), q("40")}, {q("a_3"), q("1000")}},
         {{{{q("te2"), q("25")}, {q("te3"), q("")}}, Verdict::Right},
          {{{q("te2"), q("24")}, {q("te3"), q("40")}}, Verdict::Wrong}}},
        {"F8 division check",
         kind<DivisionCheckFrame>,
         [](ScriptedRandom& r) {
             // 4567 = 34 × 134 + 11. The frame shows the quotient 134 twice plus the remainder 11,
             // while boxes Tf_0..Tf_2 expect dividend, divisor and remainder, so typing 134 as the
             // divisor is wrong.
             queuePlacing(r, 10, 99, {{0, 34}});
             queuePlacing(r, 1000, 9999, {{1, 4567}});
         },
         {{q("af6_0"), q("4567")},
          {q("af6_1"), q("34")},
          {q("af6_2"), q("11")},
          {q("af6_3"), q("134")},
          {q("af6_4"), q("134")}},
         {{{{q("Tf_0"), q("4567")}, {q("Tf_1"), q("34")}, {q("Tf_2"), q("11")}}, Verdict::Right},
          {{{q("Tf_0"), q("4567")}, {q("Tf_1"), q("134")}, {q("Tf_2"), q("11")}}, Verdict::Wrong}}},
        {"f9 quotient estimate",
         kind<QuotientEstimateFrame>,
         [](ScriptedRandom& r) {
             // Rounded, 4567 becomes 5000 and 34 becomes 30, and 5000 ÷ 30 = 166 remainder 20;
             // these are the four keys of the first answer set.
             queuePlacing(r, 10, 99, {{0, 34}});
             queuePlacing(r, 1000, 9999, {{1, 4567}});
         },
         {{q("af9_0"), q("4567")},
          {q("af9_2"), q("4567")},
          {q("af9_4"), q("4567")},
          {q("af9_1"), q("34")},
          {q("af9_3"), q("34")},
          {q("af9_5"), q("34")}},
         {{{{q("Te9_0"), q("5000")},
            {q("Te9_1"), q("30")},
            {q("Te9_2"), q("166")},
            {q("Te9_3"), q("20")}},
           Verdict::Right},
          {{{q("Te9_0"), q("4567")}}, Verdict::Wrong}}},
        {"F7 merchant problem",
         kind<MerchantProblemFrame>,
         [](ScriptedRandom& r) {
             // Cost 120 × 250 = 30000, and the shown sale sum 33000 leaves profit 3000. A gift of
             // 1000 over 99 families is 10 each with 10 left, so the first set's share of 11 is
             // wrong. Retyping only that box as 10 makes the inherited set right.
             queuePlacing(r, 100, 899, {{0, 120}, {1, 250}});
             queuePlacing(r, 1000, 9999, {{2, 1000}});
             queuePlacing(r, 10, 99, {{3, 99}});
         },
         {{q("aj_0"), q("120")},
          {q("aj_1"), q("250")},
          {q("aj_2"), q("33000")},
          {q("aj_3"), q("1000")},
          {q("aj_4"), q("99")}},
         {{{{q("te7_0"), q("30000")},
            {q("te7_1"), q("3000")},
            {q("te7_2"), q("11")},
            {q("te7_3"), q("10")}},
           Verdict::Wrong},
          {{{q("te7_2"), q("10")}}, Verdict::Right}}},
    };

    // Each row gets a fresh dialog, random and pool, so no draw or pool place leaks from one kind
    // into the next.
    for (const Row& row : rows) {
        QDialog window;
        QuestionFrame* frame = row.make(&window);
        ScriptedRandom random;
        row.draws(random);
        ShufflePool pool;
        // The same context is passed to generate and to judge, so judging sees the window and pool
        // the question was drawn with.
        QuestionContext context{random, pool, &window};
        frame->generate(context);
        // Fails when the kind used fewer draws than the row queued, keeping each row's script in
        // step with its kind.
        EXPECT_EQ(random.remaining(), 0u) << row.name;
        for (const auto& [label, text] : row.captions)
            EXPECT_EQ(labelText(frame, label), text) << row.name << " " << label.toStdString();
        for (const auto& [typed, verdict] : row.answers) {
            for (const auto& [box, text] : typed) {
                auto* edit = frame->findChild<QLineEdit*>(box);
                ASSERT_TRUE(edit) << row.name << " " << box.toStdString();
                // Clearing first makes the typed text replace whatever an earlier answer set left
                // in the box.
                edit->clear();
                typeText(edit, text);
            }
            EXPECT_EQ(frame->judge(context), verdict) << row.name;
        }
    }
}

// Each pass draws (shown + 0.5) / 3, the middle of one third of the draw range. Per the
// MultiplicationProperties table, that picks expression shown, so exactly that one of the four ak
// labels may be visible and ak_3 stays hidden on every pass.
TEST(KindFrames, OnlyTheDrawnExpressionShows) {
    for (int shown = 0; shown < 3; ++shown) {
        QDialog window;
        MultiplicationPropertiesFrame frame(&window);
        ScriptedRandom random{(shown + 0.5) / 3};
        ShufflePool pool;
        QuestionContext context{random, pool, &window};
        frame.generate(context);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!frame.findChild<QLabel*>(arrayName(QStringLiteral("ak"), i))->isHidden(),
                      i == shown);
    }
}

TEST(KindFrames, MerchantMarksOnlyTheFirstWrongBox) {
    QDialog window;
    MerchantProblemFrame frame(&window);
    ScriptedRandom random;
    queuePlacing(random, 100, 899, {{0, 120}, {1, 250}});
    queuePlacing(random, 1000, 9999, {{2, 1000}});
    queuePlacing(random, 10, 99, {{3, 99}});
    ShufflePool pool;
    QuestionContext context{random, pool, &window};
    frame.generate(context);
    // The cost 3000 and remainder 9 are both wrong against the keys 30000, 3000, 10 and 10, yet
    // only the marker Sp_0 of the first wrong box may show.
    const QStringList typed = {QStringLiteral("3000"), QStringLiteral("3000"), QStringLiteral("10"),
                               QStringLiteral("9")};
    for (int i = 0; i < 4; ++i)
        frame.findChild<QLineEdit*>(arrayName(QStringLiteral("te7"), i))->setText(typed[i]);
    EXPECT_EQ(frame.judge(context), Verdict::Wrong);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(!frame.findChild<QWidget*>(arrayName(QStringLiteral("Sp"), i))->isHidden(),
                  i == 0);
    EXPECT_FALSE(frame.newQuestionAfterRight());
}

}  // namespace
