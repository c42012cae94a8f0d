#pragma once

#include <QString>
#include <functional>

#include "support/TestData.h"

namespace melvarin {
class SkillTestWindow;
}

namespace melvarin::testing {

// Logs a pupil in through the login window as a pupil would (grade, class, the name at
// `entry` of the list, the password, then the half-year button "Command6" or "Command7")
// and runs `test` on the test window the login opens, its seconds timer stopped.
void logInToTestWindow(TestEnvironment& env, int grade, int cls, int entry, const QString& password,
                       const QString& button, const std::function<void(SkillTestWindow*)>& test);

}  // namespace melvarin::testing
