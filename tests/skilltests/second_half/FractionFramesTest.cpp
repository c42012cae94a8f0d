/*
 * Checks each fraction frame kind in kFrames with one shared test of its widgets and its answer
 * flow. Each row gives the kind's object name, its answer button, and the name prefixes and counts
 * of its number labels and answer boxes. The test checks the untouched frame, then generates a
 * question and expects the labels to show its captions. typeKeys fills the boxes so judge gives
 * Right; a bad first box gives Wrong with focus there and no FakePlatform message, and a cleared
 * denominator gives Refused with one message. A new question must keep the typed text, and one
 * click on the answer button must emit answerRequested once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/FractionFrames.h"
#include "support/FakePlatform.h"

namespace melvarin::testing {
namespace {

// Widget names are prefix, underscore, index, so the F14 row expects labels ap_0 to ap_6 and boxes
// Tk_0 to Tk_3; a firstDenominator of -1 skips the zero-denominator check.
struct FrameRow {
    const char* name;
    std::function<FractionKindFrame*(QWidget*)> make;
    QString button;
    QString numbers;  // prefix of the number labels
    int numberCount;
    QString boxes;  // prefix of the answer boxes
    int boxCount;
    int firstDenominator;  // the first box the zero-denominator check looks at
};

// The window passed as parent owns the frame, so the test never deletes it.
template <class F>
FractionKindFrame* make(QWidget* parent) {
    return new F(parent);
}

const FrameRow kFrames[] = {
    {"F14", make<MultiplyFractionsFrame>, "Command18", "ap", 7, "Tk", 4, -1},
    {"F1", make<DivideFractionsFrame>, "Command1", "ap1", 10, "Tk1", 6, 1},
    {"F2", make<FractionOfFractionFrame>, "Command2", "ap2", 5, "Tk2", 3, 1},
    {"F3", make<MixedNumbersMultiplyDivideFrame>, "Command3", "ap3", 12, "Tk3", 4, 1},
    {"F4", make<MixedNumberWordProblemsFrame>, "Command4", "ap4", 22, "Tk4", 8, 1},
};

// Types the keys themselves, with 1 in every denominator box: right for every kind.
void typeKeys(FractionKindFrame* frame) {
    // The loop runs over answerBoxes, so the question must hold at least as many keys as the frame
    // has boxes.
    const FractionQuestion& q = frame->question();
    for (int i = 0; i < frame->answerBoxes().size(); ++i)
        frame->answerBoxes()[i]->setText(q.keys[i].isEmpty() ? QStringLiteral("1") : q.keys[i]);
}

TEST(FractionFrames, ShowTheQuestionAndJudgeTheBoxes) {
    for (const FrameRow& row : kFrames) {
        SCOPED_TRACE(row.name);
        FakePlatform fake;
        ClockRandom random;
        ShufflePool pool;
        QWidget window;
        FractionKindFrame* frame = row.make(&window);
        QuestionContext context{random, pool, &window};
        window.show();

        EXPECT_EQ(frame->objectName(), row.name);
        EXPECT_EQ(frame->title(), "Frame1");
        for (int i = 0; i < row.numberCount; ++i) {
            auto* label = frame->findChild<QLabel*>(row.numbers + "_" + QString::number(i));
            ASSERT_NE(label, nullptr) << i;
            EXPECT_EQ(label->text(), "0");
        }
        ASSERT_EQ(frame->answerBoxes().size(), row.boxCount);
        for (int i = 0; i < row.boxCount; ++i)
            EXPECT_EQ(frame->answerBoxes()[i]->objectName(), row.boxes + "_" + QString::number(i));

        frame->generate(context);
        ASSERT_EQ(frame->question().captions.size(), row.numberCount);
        for (int i = 0; i < row.numberCount; ++i)
            EXPECT_EQ(frame->numberLabels()[i]->text(), frame->question().captions[i]);

        typeKeys(frame);
        EXPECT_EQ(frame->judge(context), Verdict::Right);

        // A negative number in box 0 must be judged Wrong, not Refused, and must raise no message.
        frame->answerBoxes()[0]->setText(QStringLiteral("-7"));
        EXPECT_EQ(frame->judge(context), Verdict::Wrong);
        EXPECT_EQ(window.focusWidget(), frame->answerBoxes()[0]);
        EXPECT_TRUE(fake.messages.isEmpty());

        if (row.firstDenominator >= 0) {
            typeKeys(frame);
            QLineEdit* denominator = frame->answerBoxes()[row.firstDenominator];
            denominator->clear();
            EXPECT_EQ(frame->judge(context), Verdict::Refused);
            EXPECT_EQ(fake.messages, QStringList{"لايمكن ان يكون المقام صفر"});
            EXPECT_EQ(window.focusWidget(), denominator);
        }

        // A new question leaves the typed answers standing.
        typeKeys(frame);
        const QString typed = frame->answerBoxes()[0]->text();
        frame->generate(context);
        EXPECT_EQ(frame->answerBoxes()[0]->text(), typed);

        // The spy is attached before the click, so the single emission is counted.
        QSignalSpy pressed(frame, &QuestionFrame::answerRequested);
        auto* button = frame->findChild<QPushButton*>(row.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "اعتمد الاجابه");
        button->click();
        EXPECT_EQ(pressed.count(), 1);
    }
}

}  // namespace
}  // namespace melvarin::testing
