/*
 * Opens the class roster and skill picker windows over data seeded in a TestEnvironment and
 * checks, through child widgets found by object name, what each one lists.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "login/ClassRosterWindow.h"
#include "login/SkillPickerWindow.h"
#include "support/TestData.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
// Collects the item texts of the list widget named "lu" in row order; the child is dereferenced
// unchecked, so a window without it crashes the test.
QStringList listed(const QWidget& window) {
    QStringList names;
    auto* lu = window.findChild<QListWidget*>("lu");
    for (int i = 0; i < lu->count(); ++i) names.append(lu->item(i)->text());
    return names;
}
}  // namespace

TEST(ClassRoster, ListsTheChosenClassWhole) {
    TestEnvironment env;
    env.addPupils(
        3, 4,
        {TestEnvironment::pupil({"سعد", "", "علي"}, "1"), TestEnvironment::pupil({"فهد"}, "2")});
    QList<PupilRecord> many;
    for (int i = 1; i <= 60; ++i) many.append(TestEnvironment::pupil({QString::number(i)}, "1"));
    env.addPupils(3, 5, many);
    ClassRosterWindow window;
    window.show();
    auto* grade = window.findChild<QComboBox*>("c");
    auto* cls = window.findChild<QComboBox*>("c1");
    EXPECT_EQ(window.windowTitle(), "Form15");
    EXPECT_EQ(grade->count(), 6);
    EXPECT_EQ(grade->currentIndex(), -1);

    // Choosing a grade alone lists nothing; pupils appear only once a class is chosen as well.
    chooseEntry(grade, 2);
    EXPECT_TRUE(listed(window).isEmpty());
    chooseEntry(cls, 3);
    // The empty middle name part leaves no double blank, because the parts are joined by single
    // spaces.
    EXPECT_EQ(listed(window), QStringList({"سعد علي", "فهد"}));
    chooseEntry(cls, 4);
    // All 60 pupils of the class are listed in the order they were added, with no cut-off.
    EXPECT_EQ(listed(window).size(), 60);
    EXPECT_EQ(listed(window).last(), "60");
    chooseEntry(cls, 5);
    EXPECT_TRUE(listed(window).isEmpty());
}

TEST(SkillPicker, ListsTheGrade5WordingsAndKeepsItsText) {
    struct Row {
        const char* name;
        QStringList skills;
    };
    const Row rows[] = {{"empty catalog", {}}, {"three skills", {"جمع", "طرح", "ضرب"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestEnvironment env;
        env.addSkills(5, row.skills);
        env.addSkills(6, {"سادس"});
        SkillPickerWindow window;
        auto* co = window.findChild<QComboBox*>("Co");
        // Only the grade 5 skills fill the box, so the grade 6 one must not appear, and an empty
        // catalog gives zero entries.
        ASSERT_EQ(co->count(), row.skills.size());
        for (int i = 0; i < co->count(); ++i)
            EXPECT_EQ(co->itemText(i), row.skills[i].leftJustified(100));
        EXPECT_EQ(co->currentText(), "Combo2");
    }
}
