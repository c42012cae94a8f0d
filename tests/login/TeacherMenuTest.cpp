/*
 * Logs in through LoginFixture to reach the teacher menu and presses its buttons, checking that
 * each opens the expected modal window and that the hidden import button acts only once shown.
 * Callbacks queued on the fake environment stand in for each modal window's run, in the order the
 * windows open, and modalWindows records their object names.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "LoginFixture.h"
#include "login/SkillCatalogWindow.h"
#include "login/TeacherMenu.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
struct MenuRow {
    const char* button;
    const char* caption;
    const char* window;
    // The grade a skill catalog window must report, or 0 for the results windows.
    int catalogGrade;  // 0: not a catalog window
};
const MenuRow kMenu[] = {
    {"Command8", "مهارات Qorvane ثاني", "Form32", 2},
    {"Command10", "مهارات Qorvane ثالث", "Form36", 3},
    {"Command2", "مهارات  Qorvane رابع", "Form5", 4},
    {"Command1", "مهارات  Qorvane خامس", "Form10", 5},
    {"Command6", "مهارات Qorvane سادس", "Form25", 6},
    {"Command9", "نتائج الطلاب  ثاني", "Form33", 0},
    {"Command11", "نتائج الطلاب ثالث", "Form37", 0},
    {"Command3", "نتائج الطلاب  رابع", "Form7", 0},
    {"Command4", "نتائج الطلاب  خامس", "Form12", 0},
    {"Command7", "نتائج طلاب سادس", "Form29", 0},
};
}  // namespace

TEST(TeacherMenu, ButtonsOpenEachGradesWindowsAndClosingTheMenuEndsTheProgram) {
    LoginFixture f;
    QStringList visited;
    // The first queued callback runs when the menu opens; each button click inside it opens a
    // window that is served by the next queued callback, in kMenu order.
    f.env.fake.queueModal([&](QDialog* menu) {
        EXPECT_EQ(menu->windowTitle(), "Form4");
        for (const MenuRow& row : kMenu) {
            auto* button = menu->findChild<QPushButton*>(row.button);
            ASSERT_NE(button, nullptr) << row.button;
            EXPECT_TRUE(button->isVisible()) << row.button;
            EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
            button->click();
            // Back from the window: the menu is there again.
            EXPECT_TRUE(menu->isVisible());
        }
    });
    for (const MenuRow& row : kMenu) {
        // row is captured by value because the callback runs after this loop has ended.
        f.env.fake.queueModal([&, row](QDialog* w) {
            visited.append(w->objectName());
            EXPECT_TRUE(w->isVisible());
            if (row.catalogGrade) {
                auto* catalog = qobject_cast<SkillCatalogWindow*>(w);
                ASSERT_NE(catalog, nullptr) << row.window;
                EXPECT_EQ(catalog->grade(), row.catalogGrade);
            }
        });
    }
    // Typing this code and pressing Return opens the menu, and every modal window runs inside this
    // one key press.
    f.type("tm", "3619");
    QTest::keyClick(f.child("tm"), Qt::Key_Return);

    QStringList expected = {"Form4"};
    for (const MenuRow& row : kMenu) expected.append(row.window);
    // The menu comes first, then one window per button in the order they were clicked.
    EXPECT_EQ(f.env.fake.modalWindows, expected);
    EXPECT_EQ(visited, expected.mid(1));
    // With no window left open the application's event loop ends.
    EXPECT_FALSE(f.window.isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// The import's button stays hidden: pressed as an assistive tool would, through the
// accessibility tree, it opens nothing; shown, it opens the import window.
TEST(TeacherMenu, TheHiddenImportButtonActsOnlyWhenShown) {
    TestEnvironment env;
    TeacherMenu menu;
    menu.show();
    auto* button = menu.findChild<QPushButton*>("Command5");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("نقل البيانات"));
    // A press through the accessibility interface on the hidden button opens no window.
    pressThroughAccessibility(button);
    EXPECT_TRUE(env.fake.modalWindows.isEmpty());
    button->show();
    // Once shown, a real mouse click on the same button opens the import window.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(env.fake.modalWindows, QStringList({"Form2"}));
}
