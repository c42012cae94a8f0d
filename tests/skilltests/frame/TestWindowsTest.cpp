#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "skilltests/frame/SkillTestWindow.h"
#include "support/Fixtures.h"
#include "support/TestData.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

constexpr int kClass = 2;
const QString kPassword = QStringLiteral("2468");

// What stands in a frame's controls when its button is pressed.
enum class Filled { Empty, Ones };

void fill(QWidget* frame, Filled how) {
    for (QLineEdit* box : frame->findChildren<QLineEdit*>())
        if (!box->isReadOnly()) box->setText(how == Filled::Ones ? QStringLiteral("1") : QString());
    if (how != Filled::Ones) return;
    if (auto options = frame->findChildren<QRadioButton*>(); !options.isEmpty())
        options.first()->setChecked(true);
    for (QComboBox* list : frame->findChildren<QComboBox*>())
        if (list->count() > 0) list->setCurrentIndex(0);
}

struct Window {
    const char* name;
    int grade;
    const char* halfYear;  // the login button
};

class TestWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Every catalog long enough for every window's list, the second half's included.
        for (int grade = 2; grade <= 6; ++grade) {
            env.addSkills(grade, numberedTexts(QStringLiteral("مهارة %1"), 40));
            env.addPupils(grade, kClass,
                          {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111")),
                           TestEnvironment::pupil({QStringLiteral("علي"), QStringLiteral("احمد")},
                                                  kPassword)});
        }
    }
    QByteArray classFile(int grade) const {
        return env.fileBytes(QStringLiteral("sf%1%2.mdb").arg(grade).arg(kClass));
    }

    // Presses every button of every hidden frame of `w` at every moment, checking each time.
    void pressHiddenButtons(SkillTestWindow* w, const Window& row) {
        ASSERT_EQ(w->objectName(), QLatin1String(row.name));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
        // Every position that asks a question, and one past them that asks none.
        int positions = co->count();
        while (positions > 0 && !w->questionFrame(positions - 1)) --positions;
        positions = std::min(positions + 1, co->count());
        ASSERT_GT(positions, 1);
        int pressed = 0;
        for (int position = -1; position < positions; ++position) {
            if (position >= 0) chooseEntry(co, position);
            for (Filled how : {Filled::Empty, Filled::Ones}) {
                QString what = position < 0 ? QStringLiteral("before any pick")
                                            : QStringLiteral("after position %1").arg(position);
                what += how == Filled::Ones ? QStringLiteral(", every box 1:")
                                            : QStringLiteral(", boxes empty:");
                co->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), co) << what.toStdString();
                const QByteArray before = classFile(row.grade);
                env.fake.messages.clear();
                QList<QPushButton*> buttons;
                for (QGroupBox* frame :
                     w->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (!frame->isHidden()) continue;
                    fill(frame, how);
                    for (QPushButton* button : frame->findChildren<QPushButton*>()) {
                        what +=
                            QStringLiteral(" %1.%2").arg(frame->objectName(), button->objectName());
                        EXPECT_TRUE(startAccessiblePress(button)) << what.toStdString();
                        buttons << button;
                    }
                }
                landAccessiblePresses();
                for (QPushButton* button : buttons)
                    ASSERT_FALSE(button->isDown()) << what.toStdString();
                pressed += int(buttons.size());
                EXPECT_EQ(classFile(row.grade), before) << what.toStdString();
                EXPECT_EQ(env.fake.messages, QStringList()) << what.toStdString();
                EXPECT_EQ(QApplication::focusWidget(), co) << what.toStdString();
                EXPECT_EQ(env.fake.endCount, 0) << what.toStdString();
                for (QGroupBox* frame :
                     w->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
                    EXPECT_EQ(frame->isHidden(), frame != w->questionFrame(position))
                        << what.toStdString() << " " << frame->objectName().toStdString();
            }
        }
        // Every frame of the window had its buttons pressed while hidden.
        EXPECT_GE(
            pressed,
            2 * int(w->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly).size()));
    }

    TestEnvironment env;
};

// A frame that is not on screen answers nothing, whatever its controls hold: before any skill
// is picked, and after each pick (the frames of the other positions, the frames no position
// shows, the frames nothing fills), every answer button of every hidden frame, pressed through
// the accessibility tree, leaves the class file as it was, shows no message, keeps the focus
// where it was and does not end the program (nor the test, by a crash). The press of an
// accessibility tool is an animated click that lands a tenth of a second later, so the buttons
// of one moment are pressed together and their clicks awaited at once.
TEST_F(TestWindows, AButtonOfAFrameNotOnScreenDoesNothing) {
    const Window windows[] = {
        {"Form9", 5, "Command6"},  {"Form26", 6, "Command6"}, {"Form3", 4, "Command6"},
        {"Form31", 2, "Command6"}, {"Form35", 3, "Command6"}, {"Form19", 4, "Command7"},
        {"Form21", 5, "Command7"},
    };
    for (const Window& row : windows) {
        SCOPED_TRACE(row.name);
        logInToTestWindow(env, row.grade, kClass, 1, kPassword, QLatin1String(row.halfYear),
                          [&](SkillTestWindow* w) { pressHiddenButtons(w, row); });
    }
}

// The digit boxes of the place-value questions take the background of a digit that is not the
// coloured one from a label of the window: the hidden a(14) made for it, or the count label ls.
// The label is given a background no label has by default, so that a box shows whose it took.
TEST_F(TestWindows, DigitBoxesTakeTheirBackgroundFromTheWindowsLabel) {
    struct Row {
        Window window;
        const char* label;             // the label the boxes take their background from
        std::vector<int> digitFrames;  // positions whose question colours a digit
    };
    const Row rows[] = {
        {{"Form9", 5, "Command6"}, "a_14", {1, 2}}, {{"Form26", 6, "Command6"}, "a_14", {2}},
        {{"Form3", 4, "Command6"}, "a_14", {0, 8}}, {{"Form31", 2, "Command6"}, "a_14", {}},
        {{"Form35", 3, "Command6"}, "a_14", {}},    {{"Form21", 5, "Command7"}, "ls", {8}},
    };
    const QColor marked(12, 34, 56);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window.name);
        logInToTestWindow(
            env, row.window.grade, kClass, 1, kPassword, QLatin1String(row.window.halfYear),
            [&](SkillTestWindow* w) {
                ASSERT_EQ(w->objectName(), QLatin1String(row.window.name));
                auto* label =
                    w->findChild<QLabel*>(QLatin1String(row.label), Qt::FindDirectChildrenOnly);
                ASSERT_TRUE(label);
                if (QLatin1String(row.label) == QLatin1String("a_14")) {
                    EXPECT_TRUE(label->isHidden());
                    EXPECT_EQ(label->geometry(), twipsRect(120, 600, 345, 435));
                    EXPECT_EQ(label->text(), QString());
                    EXPECT_EQ(w->findChildren<QLabel*>(QStringLiteral("a_14")).size(), 1)
                        << "no frame has a label of that name";
                }
                QPalette palette = label->palette();
                palette.setColor(label->backgroundRole(), marked);
                label->setPalette(palette);

                auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
                for (int position : row.digitFrames) {
                    SCOPED_TRACE(position);
                    // Twice: the second question takes the green of the first away again.
                    for (int ask = 0; ask < 2; ++ask) {
                        chooseEntry(co, position);
                        int green = 0, taken = 0;
                        for (QLabel* box : w->questionFrame(position)->findChildren<QLabel*>()) {
                            if (!box->autoFillBackground()) continue;
                            if (isGreen(box))
                                ++green;
                            else if (box->palette().color(QPalette::Window) == marked)
                                ++taken;
                            else
                                ADD_FAILURE()
                                    << box->objectName().toStdString() << " has neither background";
                        }
                        EXPECT_EQ(green, 1);
                        EXPECT_GE(taken, 5);
                    }
                }
            });
    }
}

}  // namespace
