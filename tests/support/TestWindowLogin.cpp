/*
 * Logs a pupil in through a real LoginWindow and hands the SkillTestWindow the login opens to the
 * caller's test. The handler is queued on the fake platform before the click that opens the
 * window.
 */
#include "support/TestWindowLogin.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "login/LoginWindow.h"
#include "platform/SingleInstance.h"
#include "skilltests/frame/SkillTestWindow.h"

namespace melvarin::testing {

void logInToTestWindow(TestEnvironment& env, int grade, int cls, int entry, const QString& password,
                       const QString& button, const std::function<void(SkillTestWindow*)>& test) {
    LoginWindow login;
    SingleInstance instance(env.path(QStringLiteral("lock")));
    ASSERT_TRUE(login.load(instance));
    // List entries count from 0, so grade 1 and class 1 are entry 0; entry is used as given.
    chooseEntry(login.findChild<QComboBox*>(QStringLiteral("c")), grade - 1);
    chooseEntry(login.findChild<QComboBox*>(QStringLiteral("c1")), cls - 1);
    chooseEntry(login.findChild<QComboBox*>(QStringLiteral("Co")), entry);
    typeText(login.findChild<QLineEdit*>(QStringLiteral("te")), password);
    bool ran = false;
    env.fake.queueModal([&](QDialog* window) {
        auto* testWindow = qobject_cast<SkillTestWindow*>(window);
        ASSERT_TRUE(testWindow);
        testWindow->findChild<QTimer*>(QStringLiteral("t"))->stop();
        ran = true;
        test(testWindow);
    });
    login.findChild<QPushButton*>(button)->click();
    // ran stays false when no window opened or it was not a SkillTestWindow, since a failed ASSERT
    // returns from the lambda only.
    EXPECT_TRUE(ran);
}

}  // namespace melvarin::testing
