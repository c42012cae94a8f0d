#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "login/LoginFixture.h"
#include "notices/ParentNoticeWindow.h"
#include "progress/ProgressWindows.h"
#include "results/ResultsEditorWindow.h"
#include "results/ResultsWindows.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "support/Fixtures.h"
#include "support/RecordingPrintSurface.h"
#include "support/TestData.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// One first name a grade, so that a listed pupil tells the grade of the file it came from.
const QString kFirstNames[] = {QStringLiteral("أحمد"), QStringLiteral("بلال"),
                               QStringLiteral("جميل"), QStringLiteral("داود"),
                               QStringLiteral("هاني"), QStringLiteral("وليد")};
QString pupilOf(int grade) {
    return kFirstNames[grade - 1];
}

// Every grade: class 1 a pupil who can log in (password "1"), class 2 a pupil named after the
// grade, who has answered nothing and so is weak in every skill; every catalog (grades 2 to 6)
// 40 skills.
void fillSchool(TestEnvironment& env) {
    env.fake.recordPrints = true;
    for (int grade = 1; grade <= 6; ++grade) {
        if (grade > 1) env.addSkills(grade, skillTexts(40));
        env.addPupils(grade, 1, {TestEnvironment::pupil({QStringLiteral("طالب")}, "1")});
        env.addPupils(grade, 2, {TestEnvironment::pupil({pupilOf(grade)}, "1")});
    }
}

bool isOpen(const QComboBox* list) {
    return list->view()->isVisible();
}

// A real click on an entry of the list's open drop-down.
void clickEntry(QComboBox* list, int entry) {
    QAbstractItemView* items = list->view();
    const QModelIndex index = items->model()->index(entry, 0);
    items->scrollTo(index);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(index).center());
}

// Every action an assistive tool can run on the list's entry in the accessibility tree and on
// the entries of its drop-down; where an action leaves the list open, a click on `entry`.
void actThroughAccessibility(QComboBox* list, int entry) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(node && node->actionInterface());
    const QStringList actions = node->actionInterface()->actionNames();
    ASSERT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));
    for (const QString& action : actions) {
        SCOPED_TRACE(action.toStdString());
        node->actionInterface()->doAction(action);
        QCoreApplication::processEvents();
        EXPECT_FALSE(isOpen(list));
        if (isOpen(list)) clickEntry(list, entry);
        if (isOpen(list)) list->hidePopup();
    }
    QAccessibleInterface* items = node->childCount() > 0 ? node->child(0) : nullptr;
    ASSERT_TRUE(items);
    ASSERT_EQ(items->childCount(), list->count());
    for (int e = 0; e < items->childCount(); ++e) {
        QAccessibleInterface* item = items->child(e);
        if (!item->actionInterface()) continue;
        for (const QString& action : item->actionInterface()->actionNames())
            item->actionInterface()->doAction(action);
    }
    QCoreApplication::processEvents();
}

// Tries every route by which a user could change a list toward `entry`: a mouse click on it,
// the keys that open or step it, the wheel, and an assistive tool. The list must stay shut
// and keep its entry.
void tryToChange(QComboBox* list, int entry) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_TRUE(list->isVisible());
    ASSERT_FALSE(list->isEnabled());
    ASSERT_NE(list->currentIndex(), entry);
    const int before = list->currentIndex();
    const QString shown = list->currentText();

    QTest::mouseClick(list, Qt::LeftButton);
    if (isOpen(list)) clickEntry(list, entry);
    for (int key :
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_F4, Qt::Key_Space})
        QTest::keyClick(list, Qt::Key(key));
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    for (int delta : {-120, 120}) {
        const QPointF at = QRectF(list->rect()).center();
        QWheelEvent wheel(at, list->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }
    EXPECT_FALSE(isOpen(list));
    if (isOpen(list)) list->hidePopup();

    actThroughAccessibility(list, entry);

    EXPECT_FALSE(isOpen(list));
    EXPECT_EQ(list->currentIndex(), before);
    EXPECT_EQ(list->currentText(), shown);
}

// An enabled list still opens through an assistive tool's press and takes the entry clicked.
void chooseThroughAccessibility(QComboBox* list, int entry) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_TRUE(list->isEnabled());
    QAccessible::queryAccessibleInterface(list)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(isOpen(list));
    clickEntry(list, entry);
    EXPECT_FALSE(isOpen(list));
    EXPECT_EQ(list->currentIndex(), entry);
}

QComboBox* list(const QWidget* window, const char* name) {
    return child<QComboBox>(window, QLatin1String(name));
}

// That `texts` name the pupil of `grade` and of no other grade.
void expectOnlyGrade(const QStringList& texts, int grade) {
    const QString all = texts.join(QLatin1Char('|'));
    for (int g = 1; g <= 6; ++g)
        EXPECT_EQ(all.contains(pupilOf(g)), g == grade)
            << "grade " << g << " in " << all.toStdString();
}

// The other grade tried on a list whose grade is `grade`.
int otherGradeEntry(int grade) {
    return grade == 6 ? 4 : 5;
}

// The parent-notice window a class results window opens: its grade stays, its class 2 lists
// and prints its own grade's pupil, under a heading naming its grade.
void checkNoticeWindow(TestEnvironment& env, QDialog* notice, int grade) {
    SCOPED_TRACE(notice->objectName().toStdString());
    QComboBox* a = list(notice, "a");
    ASSERT_EQ(a->currentText(), QString::number(grade));
    tryToChange(a, otherGradeEntry(grade));
    chooseThroughAccessibility(list(notice, "a1"), 1);

    EXPECT_EQ(a->currentText(), QString::number(grade));
    QStringList names;
    for (int r = 0; r < ParentNoticeWindow::kRows; ++r)
        names << child(notice, QStringLiteral("l1_%1").arg(r))->text();
    expectOnlyGrade(names, grade);

    env.fake.printJobs.clear();
    child<QPushButton>(notice, QStringLiteral("Command1"))->click();
    ASSERT_EQ(env.fake.printJobs.size(), 1u);
    QStringList printed;
    for (const PrintCall& t : env.fake.printJobs.front().texts()) printed << t.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("%1 / 2").arg(grade)))
        << printed.join('|').toStdString();
    expectOnlyGrade(printed, grade);
}

}  // namespace

// The results windows of the fixed grades, and the notice window each opens ("عرض الضعاف").
TEST(DisabledLists, ResultsAndNoticeWindowsKeepTheirGrade) {
    struct Row {
        int grade;
        bool gradeFixed;  // the results window's own grade list is shown disabled
        int noticeGrade;
    };
    const Row rows[] = {{2, true, 6}, {3, true, 6}, {4, true, 4}, {5, false, 5}, {6, true, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.grade);
        TestEnvironment env;
        fillSchool(env);
        std::unique_ptr<QDialog> results = makeClassResultsWindow(row.grade);
        results->show();
        QComboBox* a = list(results.get(), "a");
        ASSERT_EQ(a->currentText(), QString::number(row.grade));
        ASSERT_EQ(a->isEnabled(), !row.gradeFixed);
        if (row.gradeFixed) {
            tryToChange(a, otherGradeEntry(row.grade));
            chooseThroughAccessibility(list(results.get(), "a1"), 1);
            EXPECT_EQ(a->currentText(), QString::number(row.grade));
            expectOnlyGrade({child(results.get(), QStringLiteral("l1_0"))->text(),
                             child(results.get(), QStringLiteral("l1_1"))->text()},
                            row.grade);
        }

        bool shown = false;
        env.fake.queueModal([&](QDialog* notice) {
            shown = true;
            checkNoticeWindow(env, notice, row.noticeGrade);
        });
        child<QPushButton>(results.get(), QStringLiteral("Command2"))->click();
        EXPECT_TRUE(shown);
    }
}

// The grade-4 results editor's grade list.
TEST(DisabledLists, ResultsEditorKeepsItsGrade) {
    TestEnvironment env;
    fillSchool(env);
    ResultsEditorWindow editor(*ResultsEditorWindow::copyOf(4));
    editor.show();
    QComboBox* a = list(&editor, "a");
    ASSERT_EQ(a->currentText(), QStringLiteral("4"));
    tryToChange(a, 5);
    chooseThroughAccessibility(list(&editor, "a1"), 1);
    EXPECT_EQ(a->currentText(), QStringLiteral("4"));
    expectOnlyGrade({child(&editor, QStringLiteral("l1_0"))->text()}, 4);
}

// The class-mastery windows, each opened from its test window's half-year result button.
TEST(DisabledLists, ClassMasteryWindowsKeepTheirGrade) {
    struct Row {
        const char* window;
        int grade;  // the pupil's, and the window's own
        const char* half;
        const char* resultButton;
    };
    const Row rows[] = {{"Form17", 5, "Command6", "Command13"},
                        {"Form28", 6, "Command6", "Command13"},
                        {"Form20", 4, "Command7", "Command15"},
                        {"Form22", 5, "Command7", "Command15"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        TestEnvironment env;
        fillSchool(env);
        bool shown = false;
        logInToTestWindow(env, row.grade, 1, 0, QStringLiteral("1"), QLatin1String(row.half),
                          [&](SkillTestWindow* test) {
                              env.fake.queueModal([&](QDialog* mastery) {
                                  shown = true;
                                  ASSERT_EQ(mastery->objectName(), QLatin1String(row.window));
                                  QComboBox* a = list(mastery, "a");
                                  ASSERT_EQ(a->currentText(), QString::number(row.grade));
                                  tryToChange(a, otherGradeEntry(row.grade));
                                  chooseThroughAccessibility(list(mastery, "a1"), 1);
                                  EXPECT_EQ(a->currentText(), QString::number(row.grade));
                                  QStringList listed;
                                  for (QListWidget* l : mastery->findChildren<QListWidget*>())
                                      for (int i = 0; i < l->count(); ++i)
                                          listed << l->item(i)->text();
                                  expectOnlyGrade(listed, row.grade);
                              });
                              child<QPushButton>(test, QLatin1String(row.resultButton))->click();
                          });
        EXPECT_TRUE(shown);
    }
}

// The login window's grade, class and pupil lists while the name editor is open.
TEST(DisabledLists, LoginListsStayWhileTheNameEditorIsOpen) {
    LoginFixture f;
    f.env.addPupils(5, 3, numberedPupils(3));
    f.choose(5, 3, 1);
    f.env.fake.queueInput(QStringLiteral("9026"));
    QTest::mouseDClick(f.child("Label4"), Qt::LeftButton);
    ASSERT_TRUE(f.child("F")->isVisible());
    tryToChange(f.child<QComboBox>(QStringLiteral("c")), 5);
    tryToChange(f.child<QComboBox>(QStringLiteral("c1")), 0);
    tryToChange(f.names(), 2);
    EXPECT_TRUE(f.child("F")->isVisible());
}

// A list nobody sees does not open either; shown and enabled, the same list opens and
// chooses as before.
TEST(DisabledLists, AHiddenListDoesNotOpen) {
    QDialog window;
    window.resize(400, 200);
    QComboBox* box = makeDropDown(&window, QStringLiteral("box"), 0, 0, 1335, 315);
    fillOneToSix(box);
    window.show();
    box->hide();
    QAccessible::queryAccessibleInterface(box)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(isOpen(box));
    box->show();
    chooseThroughAccessibility(box, 3);
}
