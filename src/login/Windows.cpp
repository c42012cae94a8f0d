/*
 * Chooses the skill-test window configuration for a pupil's grade, or makes the teacher's menu.
 */
#include "login/Windows.h"

#include "login/TeacherMenu.h"
#include "skilltests/early_grades/EarlyGradeWindows.h"
#include "skilltests/first_half/Form26.h"
#include "skilltests/first_half/Form9.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "skilltests/second_half/Form19.h"
#include "skilltests/second_half/Form21.h"

namespace melvarin {

std::unique_ptr<QDialog> makeFirstHalfWindow(int grade) {
    switch (grade) {
        // Grades 1 and 5 share the same first-half configuration.
        case 1:
        case 5:
            return std::make_unique<SkillTestWindow>(form9Config());
        case 2:
            return std::make_unique<SkillTestWindow>(form31Config());
        case 3:
            return std::make_unique<SkillTestWindow>(form35Config());
        case 4:
            return std::make_unique<SkillTestWindow>(form3Config());
        case 6:
            return std::make_unique<SkillTestWindow>(form26Config());
        // Any grade outside 1 to 6 yields null, so no first-half window opens.
        default:
            return nullptr;
    }
}

std::unique_ptr<QDialog> makeSecondHalfWindow(int grade) {
    // Unlike the first half, this never returns null: every grade except 4, including grades
    // outside 1 to 6, gets the `form21` configuration.
    if (grade == 4) return std::make_unique<SkillTestWindow>(form19Config());
    return std::make_unique<SkillTestWindow>(form21Config());
}

std::unique_ptr<QDialog> makeTeacherMenu() {
    return std::make_unique<TeacherMenu>();
}

}  // namespace melvarin
