/*
 * Runs Form9 end to end over a test environment that holds seventeen skills and two pupils. Most
 * tests log the second pupil in, choose skills from the combo, answer questions and read the
 * pupil's record back from the data file to check the in-test marker and the per-position counts.
 * Others build the window directly with handOver to check that the merchant problem counts one
 * right answer, that the exit button ends the program, which grades open Form9, that questions
 * draw from the program's random source, and that frames lay out in the question area. `env` is
 * shared across each test, so a record written in one loop pass is still there in the next.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "data/TextUtil.h"
#include "login/LoginWindow.h"
#include "login/Windows.h"
#include "platform/SingleInstance.h"
#include "skilltests/first_half/Form9.h"
#include "support/Fixtures.h"
#include "support/FrameLayoutCheck.h"
#include "support/PoolDraws.h"
#include "support/PupilRecordLayout.h"
#include "support/TestData.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

class Form9Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Seventeen numbered skills; the combo is expected to list all of them.
        env.addSkills(5, numberedTexts(QStringLiteral("مهارة رقم %1"), 17));
        // The second pupil's password is the one logIn types, so logIn always opens record 2.
        env.addPupils(5, 2,
                      {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111")),
                       TestEnvironment::pupil({QStringLiteral("علي"), QStringLiteral("احمد")},
                                              QStringLiteral("2468"))});
    }

    // The bytes of the second pupil's record in sf52.mdb, straight from the file.
    QByteArray recordBytes(int rec = 2) const {
        // The record is read straight from the file, so only what the window has already written
        // shows up. Record 2 is the pupil who logs in.
        return melvarin::testing::recordBytes(env, QStringLiteral("sf52.mdb"), rec);
    }
    // Reads a 16-bit field of record 2 at a byte offset. Each call reads the file again.
    qint16 field(int offset) const { return fieldOf(recordBytes(), offset); }

    // Logs the pupil in to the first half as the login window does, running `test` on the
    // window it opens.
    void logIn(const std::function<void(SkillTestWindow*)>& test) {
        // Goes through the login window's own button, so the test sees the window exactly as the
        // login opens it.
        logInToTestWindow(env, 5, 2, 1, QStringLiteral("2468"), QStringLiteral("Command6"), test);
    }

    static int number(QWidget* frame, const QString& name) {
        return labelText(frame, name).toInt();
    }
    static void answer(QWidget* frame, const QString& box, int value) {
        typeInto(frame, box, QString::number(value));
    }
    // The merchant problem worked out from its numbers: cost, profit, share, what is left
    // (that one `leftOff` too high).
    static void typeMerchantAnswer(QWidget* f7, int leftOff = 0) {
        const int phones = number(f7, QStringLiteral("aj_0"));
        const int price = number(f7, QStringLiteral("aj_1"));
        const int gift = number(f7, QStringLiteral("aj_3"));
        const int families = number(f7, QStringLiteral("aj_4"));
        answer(f7, QStringLiteral("te7_0"), phones * price);
        answer(f7, QStringLiteral("te7_1"), number(f7, QStringLiteral("aj_2")) - phones * price);
        answer(f7, QStringLiteral("te7_2"), gift / families);
        answer(f7, QStringLiteral("te7_3"), gift % families + leftOff);
    }
    static void press(QWidget* frame, const QString& button) {
        frame->findChild<QPushButton*>(button)->click();
    }

    TestEnvironment env;
};

TEST_F(Form9Test, APupilTakesTheTestAndEveryAnswerReachesTheRecord) {
    // The first pupil's record is kept so the end of the test can show that only record 2 changed.
    const QByteArray otherPupil = recordBytes(1);
    logIn([&](SkillTestWindow* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("Form9"));
        EXPECT_EQ(labelText(w, QStringLiteral("l")), QStringLiteral("علي احمد"));
        EXPECT_EQ(w->classFileNumber(), 52);
        EXPECT_EQ(w->recordNumber(), 2);
        auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
        ASSERT_EQ(co->count(), 17);

        // Long multiplication at position 4 (skill number 5).
        chooseEntry(co, 4);
        // The marker is position + 1 and is written as soon as the skill is chosen, before any
        // answer.
        EXPECT_EQ(field(kMarker), 5) << "the in-test marker is written at once";
        QWidget* f1 = w->findChild<QWidget*>(QStringLiteral("f1"));
        ASSERT_TRUE(f1 && f1->isVisible());
        const int product = number(f1, QStringLiteral("a_0")) * number(f1, QStringLiteral("a_1"));
        // Twelve ticks stand for twelve seconds of thinking time, which the time field stores
        // below.
        for (int i = 0; i < 12; ++i) w->tick();
        answer(f1, QStringLiteral("Te1"), product + 1);
        press(f1, QStringLiteral("Command2"));
        EXPECT_EQ(env.fake.messages.last(), kWrong);
        // Position 4 now has one wrong answer, no right one, and 12 seconds.
        EXPECT_EQ(field(statOffset(4, 1)), 1);
        EXPECT_EQ(field(statOffset(4, 0)), 0);
        EXPECT_EQ(field(statOffset(4, 2)), 12);
        EXPECT_EQ(field(dateOffset(0, 4)), 14);
        EXPECT_EQ(field(dateOffset(1, 4)), 3);
        EXPECT_EQ(field(dateOffset(2, 4)), 1438);
        // This label counts wrong answers and reads 1 after the single wrong one.
        EXPECT_EQ(labelText(w, QStringLiteral("lk")), QStringLiteral("1"));

        for (int i = 0; i < 3; ++i) w->tick();
        answer(f1, QStringLiteral("Te1"), product);
        press(f1, QStringLiteral("Command2"));
        EXPECT_EQ(env.fake.messages.last(), kRight);
        EXPECT_EQ(field(statOffset(4, 0)), 1);
        EXPECT_EQ(field(statOffset(4, 1)), 1);
        // The time counts from when the question appeared, not from the wrong answer: 12 + 3 = 15.
        EXPECT_EQ(field(statOffset(4, 2)), 15) << "seconds since the question appeared";
        EXPECT_EQ(labelText(w, QStringLiteral("ls")), QStringLiteral("1"));
        EXPECT_EQ(f1->findChild<QLineEdit*>(QStringLiteral("Te1"))->text(), QString())
            << "the new question starts empty";

        // The merchant problem: a right answer keeps the problem on screen.
        chooseEntry(co, 6);
        EXPECT_EQ(field(kMarker), 7);
        QWidget* f7 = w->findChild<QWidget*>(QStringLiteral("F7"));
        ASSERT_TRUE(f7 && f7->isVisible());
        // Choosing another skill hides the previous skill's frame.
        EXPECT_TRUE(f1->isHidden());
        const int phones = number(f7, QStringLiteral("aj_0"));
        const int gift = number(f7, QStringLiteral("aj_3"));
        typeMerchantAnswer(f7, 1);
        press(f7, QStringLiteral("Command7"));
        EXPECT_EQ(env.fake.messages.last(), kWrong);
        // Sp_3 shows after the wrong answer, and the right answer hides it again.
        EXPECT_TRUE(f7->findChild<QWidget*>(QStringLiteral("Sp_3"))->isVisible());
        typeMerchantAnswer(f7);
        press(f7, QStringLiteral("Command7"));
        EXPECT_EQ(env.fake.messages.last(), kRight);
        EXPECT_FALSE(f7->findChild<QWidget*>(QStringLiteral("Sp_3"))->isVisible());
        // The phone count and the gift are unchanged, so a right answer does not draw a new
        // merchant problem.
        EXPECT_EQ(number(f7, QStringLiteral("aj_0")), phones);
        EXPECT_EQ(number(f7, QStringLiteral("aj_3")), gift);
        EXPECT_EQ(field(statOffset(6, 0)), 1);
        EXPECT_EQ(field(statOffset(6, 1)), 1);

        // The symmetry lines at position 10: the marker, and its frame alone.
        chooseEntry(co, 10);
        EXPECT_EQ(field(kMarker), 11);
        // Only F11 stays visible; every other question frame is hidden.
        for (auto* frame : w->findChildren<QuestionFrame*>())
            EXPECT_EQ(frame->isHidden(), frame->objectName() != QLatin1String("F11"));

        // The close box ends the test.
        w->close();
        // Closing the window clears the marker to 0.
        EXPECT_EQ(field(kMarker), 0);
    });
    EXPECT_EQ(recordBytes(1), otherPupil);
    // Closing the window does not end the program, unlike the exit button in the test below.
    EXPECT_EQ(env.fake.endCount, 0);
}

// After a right answer the merchant problem stays on screen; whatever the pupil does with
// it then, it counts no further answer until the skill is chosen again.
TEST_F(Form9Test, AMerchantProblemCountsOneRightAnswer) {
    // Each row is something done to a problem already answered right, followed by another click.
    struct Row {
        const char* name;
        std::function<void(QWidget* f7)> after;  // done to the problem once it is right
    };
    const Row rows[] = {
        {"pressed again at once", [](QWidget*) {}},
        {"an answer changed to a wrong one",
         [](QWidget* f7) { answer(f7, QStringLiteral("te7_0"), 1); }},
        {"an answer box emptied",
         [](QWidget* f7) { typeInto(f7, QStringLiteral("te7_3"), QString()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row builds a fresh window and hands the pupil over directly, without going through
        // the login.
        SkillTestWindow w(form9Config());
        handOver(&w, QStringLiteral("علي احمد"), QStringLiteral("5"), QStringLiteral("2"),
                 paddedRecordNumber(2));
        auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
        chooseEntry(co, 6);
        QWidget* f7 = w.questionFrame(6);
        auto* button = f7->findChild<QPushButton*>(QStringLiteral("Command7"));
        typeMerchantAnswer(f7);
        button->click();
        ASSERT_EQ(env.fake.messages.last(), kRight);
        const QByteArray afterRight = recordBytes();
        const int messages = env.fake.messages.size();

        row.after(f7);
        button->click();
        // After the second click the button is disabled; clicking a disabled QPushButton does
        // nothing.
        EXPECT_FALSE(button->isEnabled());
        // The record bytes, the message count and the right-answer label all stay as they were
        // after the first right answer.
        EXPECT_EQ(recordBytes(), afterRight) << "nothing more is recorded";
        EXPECT_EQ(env.fake.messages.size(), messages);
        EXPECT_EQ(labelText(&w, QStringLiteral("ls")), QStringLiteral("1"));
        keepScreenshot(&w, QStringLiteral("Form9-merchant-right.png"));

        // The skill chosen again draws a new problem, which counts again.
        chooseEntry(co, 6);
        EXPECT_TRUE(button->isEnabled());
        typeMerchantAnswer(f7);
        button->click();
        EXPECT_EQ(env.fake.messages.last(), kRight);
        EXPECT_EQ(field(statOffset(6, 0)), 2);
        w.close();

        // The right count is put back to 0 so the next row, on the same shared record, again
        // expects exactly 2.
        PupilRecord cleared = env.data->readPupil(52, 2);
        cleared.setStat(6, Stat::Right, 0);
        env.data->writePupil(52, 2, cleared);
    }
}

TEST_F(Form9Test, TheExitButtonClearsTheMarkerAndEndsTheProgram) {
    logIn([&](SkillTestWindow* w) {
        chooseEntry(w->findChild<QComboBox*>(QStringLiteral("Co")), 3);
        // The marker is 4 for position 3, the same position + 1 rule.
        EXPECT_EQ(field(kMarker), 4);
        w->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
        EXPECT_EQ(field(kMarker), 0);
        EXPECT_EQ(env.fake.endCount, 1);
    });
}

TEST_F(Form9Test, TheLoginOpensItForGradesOneTwoThreeAndFive) {
    // Grade 4 gives no SkillTestWindow, and grade 6 gives one that is not named Form9. Grades 1,
    // 2, 3 and 5 give Form9.
    for (int grade = 1; grade <= 6; ++grade) {
        auto window = makeFirstHalfWindow(grade);
        const bool form9 = grade != 4 && grade != 6;
        EXPECT_EQ(qobject_cast<SkillTestWindow*>(window.get()) != nullptr, grade != 4) << grade;
        EXPECT_EQ(form9, window && window->objectName() == QStringLiteral("Form9")) << grade;
    }
}

TEST_F(Form9Test, TheKindsDrawFromTheProgramsRandomSource) {
    ScriptedRandom scripted;
    setRandom(&scripted);
    SkillTestWindow w(form9Config());
    handOver(&w, QStringLiteral("علي احمد"), QStringLiteral("5"), QStringLiteral("2"),
             paddedRecordNumber(2));
    // Starting the shuffle index at 40 lets the queued placing values at indexes 40 and 41 become
    // the two factors.
    w.shuffled().shuffleIndex = 40;
    // queuePlacing is given the range 100 to 999 and the values 123 and 456 for indexes 40 and 41.
    queuePlacing(scripted, 100, 999, {{40, 123}, {41, 456}});
    chooseEntry(w.findChild<QComboBox*>(QStringLiteral("Co")), 4);
    QWidget* f1 = w.questionFrame(4);
    EXPECT_EQ(labelText(f1, QStringLiteral("a_0")), QStringLiteral("123"));
    EXPECT_EQ(labelText(f1, QStringLiteral("a_1")), QStringLiteral("456"));
    // Drawing the two factors moves the shuffle index on by two, from 40 to 42.
    EXPECT_EQ(w.shuffled().shuffleIndex, 42);
    // The environment's source is put back so later tests do not read from the scripted one.
    setRandom(&env.random);
}

// Every position of Form9 that has a kind shows one frame in the question area, with every
// control inside it and no two visible controls on one another; each is kept as a screenshot
// for a person to look at.
TEST_F(Form9Test, EveryFrameIsLaidOutInTheQuestionArea) {
    SkillTestWindow w(form9Config());
    handOver(&w, QStringLiteral("علي احمد"), QStringLiteral("5"), QStringLiteral("2"),
             paddedRecordNumber(2));
    w.show();
    auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
    // These are the positions from 3 to 8, each with the name of the frame it shows.
    const std::pair<int, const char*> kinds[] = {{3, "f6"}, {4, "f1"}, {5, "f2"},
                                                 {6, "F7"}, {7, "F8"}, {8, "f9"}};
    for (auto [position, name] : kinds) {
        chooseEntry(co, position);
        expectFrameLaidOut(w, position, QLatin1String(name), {QStringLiteral("Sp_")});
    }
    w.hide();
}

}  // namespace
