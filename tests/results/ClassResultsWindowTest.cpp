/*
 * Tests for the class results window: each grade's copy, the grid, reloads, the results page and
 * how read failures are reported. Each test builds a TestEnvironment with skill catalogs and class
 * files, then drives a Window wrapper that finds the dialog's child widgets by object name. A
 * class file is numbered grade times ten plus class: grade 5 class 1 is 51, grade 4 class 2 is 42.
 * Messages, modal windows and opened documents land in env.fake, and the tests read them back
 * instead of showing anything.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>

#include "data/TextUtil.h"
#include "results/ClassResultsPage.h"
#include "results/ClassResultsWindow.h"
#include "results/ResultsEditorWindow.h"
#include "results/ResultsWindows.h"
#include "support/FaultInjection.h"
#include "support/Fixtures.h"
#include "support/StandInOpener.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::chooseEntry;
using melvarin::testing::fullWording;
using melvarin::testing::InjectedFault;
using melvarin::testing::processGone;
using melvarin::testing::processRunning;
using melvarin::testing::showsWholeText;
using melvarin::testing::skillTexts;
using melvarin::testing::StandInOpener;
using melvarin::testing::TestEnvironment;
using melvarin::testing::typeText;

namespace {

// Tool tip a row carries when its pupil's current skill is 0. That is the case for every pupil
// classOfTwenty leaves without an open skill.
const QString kNotLoggedIn = QStringLiteral("لم يسجل دخول");

// Builds a cell's object name as base, underscore, index. For example, ("l1", 3) gives "l1_3".
QString cellName(const char* base, int index) {
    return QLatin1String(base) + QLatin1Char('_') + QString::number(index);
}

// A class results window on a test folder, with its controls at hand.
struct Window {
    // The dialog is owned here and destroyed with the Window. For grades outside the made copies
    // the factory returns null, so every accessor would then fail.
    explicit Window(int grade) : dialog(makeClassResultsWindow(grade)) {}

    QWidget* w() const { return dialog.get(); }
    template <class T = QLabel>
    T* get(const QString& name) const {
        return melvarin::testing::child<T>(dialog.get(), name);
    }
    QComboBox* grade() const { return get<QComboBox>(QStringLiteral("a")); }
    QComboBox* cls() const { return get<QComboBox>(QStringLiteral("a1")); }
    QScrollBar* v() const { return get<QScrollBar>(QStringLiteral("v")); }
    QScrollBar* vl() const { return get<QScrollBar>(QStringLiteral("vl")); }
    // Row labels are counted from the top of the visible grid, not from the record. The record a
    // row shows is read from its "Tag" property through tag().
    QLabel* name(int row) const { return get(cellName("l1", row)); }
    QLabel* icon(int row) const { return get(cellName("pl", row)); }
    QLabel* head(int column) const { return get(cellName("m", column)); }
    // Mark cells have no digit for column 0 and the column's own digit after that. Column 0 of row
    // 2 is "p_2" and column 3 of row 2 is "p3_2".
    QLabel* mark(int row, int column) const {
        return get(cellName(
            column == 0 ? "p" : QByteArray("p" + QByteArray::number(column)).constData(), row));
    }
    // Right and wrong counts use the column plus one. Column 0 of row 4 is "aa1_4" and "ab1_4".
    QLabel* right(int row, int column) const {
        return get(cellName(QByteArray("aa" + QByteArray::number(column + 1)).constData(), row));
    }
    QLabel* wrong(int row, int column) const {
        return get(cellName(QByteArray("ab" + QByteArray::number(column + 1)).constData(), row));
    }
    // The tests expect "0" for an empty or cleared row, and for a filled row the record number,
    // which is the scroll value plus the row plus one.
    QString tag(int row) const { return name(row)->property("Tag").toString(); }
    ClassResultsWindow* window() const { return static_cast<ClassResultsWindow*>(dialog.get()); }
    void tick() const { window()->tick(); }
    const ShownClass& shown() const { return window()->shown(); }
    // Fails the test with a null dereference if no QPushButton has that name.
    void press(const char* button) const { get<QPushButton>(QLatin1String(button))->click(); }

    // Which stored picture a label shows: "tick", "cross", "in test", "absent" or "".
    QString pictureOf(const QLabel* label) const {
        // A label that shows no picture gives a null image, which maps to "" and not to "unknown".
        const QImage shown = label->pixmap().toImage();
        if (shown.isNull()) return QString();
        // The pictures are matched against those held by the window's own labels with these names,
        // so the test never loads image files itself.
        const std::pair<const char*, const char*> stores[] = {
            {"s1", "tick"}, {"k1", "cross"}, {"pl_14", "in test"}, {"pl_15", "absent"}};
        for (const auto& [store, what] : stores)
            if (get(QLatin1String(store))->pixmap().toImage() == shown) return QLatin1String(what);
        // Any picture that is shown but matches none of the four labels.
        return QStringLiteral("unknown");
    }

    std::unique_ptr<QDialog> dialog;
};

// The message the tests expect whenever a class file cannot be read at a time the teacher asked
// for it.
const QString kReadFailed = QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء");

// The two ways a class file fails to be read: its length cannot be had, or its bytes.
struct ReadFault {
    const char* name;
    // Name of the operation InjectedFault makes fail on the named class file.
    const char* op;
};
constexpr ReadFault kReadFaults[] = {{"length unknown", "fstat"}, {"read fails", "read"}};

// Pupil n is named by two words, the second being the number, with password "p" followed by n.
// namedPupil(7) has password "p7", as the double-click test expects.
PupilRecord namedPupil(int n) {
    return TestEnvironment::pupil({QStringLiteral("طالب"), QString::number(n)},
                                  QStringLiteral("p%1").arg(n));
}

// Grade 5, class 1: 20 pupils. Pupil 1 has 3 right and 5 wrong in skill 1, 2 wrong in skill 2,
// and skill number 5 open; pupil 3 has a skill number open that no catalog entry has; pupil 20
// has 7 right in skill 40.
void classOfTwenty(TestEnvironment& env) {
    // Ten skills for grade 5, so any column past skill 10 has an empty head and no tool tip text.
    QStringList skills = skillTexts(10);
    // Skill 5 is padded with spaces. The tool tip for a pupil on it is expected without the
    // padding.
    skills[4] = QStringLiteral("  جمع الكسور  ");
    env.addSkills(5, skills);
    QList<PupilRecord> pupils;
    for (int n = 1; n <= 20; ++n) pupils.append(namedPupil(n));
    // setStat takes a zero-based skill index, so index 0 is skill 1 and index 39 is skill 40.
    pupils[0].setStat(0, Stat::Right, 3);
    pupils[0].setStat(0, Stat::Wrong, 5);
    pupils[0].setStat(1, Stat::Wrong, 2);
    // setCurrentSkill is one-based and 0 means no open skill. Skill 5 here is skills[4].
    pupils[0].setCurrentSkill(5);
    // Skill 41 lies past the ten catalog entries. The row still shows the in-test picture, but
    // with an empty tool tip.
    pupils[2].setCurrentSkill(41);
    pupils[19].setStat(39, Stat::Right, 7);
    env.addPupils(5, 1, pupils);
}

}  // namespace

// For each grade from 2 to 6, checks the copy the factory makes: object name, caption, grade box,
// an unchosen class box, padded heads, and which notice window Command2 opens.
TEST(ClassResultsWindow, EachGradeHasItsCopy) {
    struct Copy {
        int grade;
        const char* name;
        const char* caption;
        // Only the grade 5 copy lets the teacher change the grade.
        bool gradeBoxOpen;
        const char* notices;
    };
    const Copy copies[] = {
        {2, "Form33", "عرض نتائج ثاني", false, "Form30"},
        {3, "Form37", "عرض نتائج ثالث", false, "Form30"},
        {4, "Form7", "عرض نتائج رابع", false, "Form24"},
        {5, "Form12", "عرض نتائج خامس", true, "Form23"},
        {6, "Form29", "عرض نتائج سادس", false, "Form30"},
    };
    for (const Copy& c : copies) {
        TestEnvironment env;
        env.addSkills(c.grade, {QStringLiteral("اولى %1").arg(c.grade), QStringLiteral("ثانية")});
        env.addPupils(c.grade, 1, {namedPupil(1)});
        Window win(c.grade);
        EXPECT_EQ(win.w()->objectName(), QLatin1String(c.name));
        EXPECT_EQ(win.w()->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(win.grade()->currentText(), QString::number(c.grade)) << c.name;
        EXPECT_EQ(win.grade()->isEnabled(), c.gradeBoxOpen) << c.name;
        // No class is chosen when the window opens, so the grid stays empty until a choice or a
        // typed grade is loaded.
        EXPECT_EQ(win.cls()->currentIndex(), -1) << c.name;
        EXPECT_EQ(trimSpaces(win.head(0)->text()), QStringLiteral("اولى %1").arg(c.grade));
        // Heads are padded to 100 characters. The trimmed text equals the first skill.
        EXPECT_EQ(win.head(0)->text().size(), 100);
        // Only two skills exist, so the third head is empty.
        EXPECT_EQ(win.head(2)->text(), QString());
        // No class chosen: a tick draws nothing.
        win.tick();
        EXPECT_EQ(win.name(0)->text(), QString()) << c.name;
        EXPECT_FALSE(win.shown().loaded());

        // The notice window depends on the grade: grades 2, 3 and 6 share Form30.
        win.press("Command2");
        EXPECT_EQ(env.fake.modalWindows, QStringList{QLatin1String(c.notices)}) << c.name;
    }
    // Grades 1 and 7 have no copy and yield null.
    EXPECT_EQ(makeClassResultsWindow(1), nullptr);
    EXPECT_EQ(makeClassResultsWindow(7), nullptr);
}

// Record shown = v + row + 1 and skill shown = vl + column + 1. For example, v 19, vl 32, row 0,
// column 7 gives pupil 20 and skill 40, where pupil 20 has 7 right answers.
TEST(ClassResultsWindow, GridShowsTheTablesAtTheScrollPositions) {
    enum Mark { Blank, Tick, Cross };
    struct Case {
        const char* what;
        int v, vl, row;
        int tag;
        const char* name;  // without the padding
        int column;
        Mark mark;
        const char* right;
        const char* wrong;
        const char* icon;
        const char* toolTip;
    };
    const char* absent = "absent";
    const char* inTest = "in test";
    // Slots up to record 51 are drawn with zero counts even when empty, and later rows are
    // cleared. For example, v 45 with row 5 is slot 51, drawn as "0", while row 6 is slot 52,
    // cleared to "".
    const Case cases[] = {
        {"one step down shows record 2 on the first row", 1, 0, 0, 2, "طالب 2", 0, Blank, "0", "0",
         absent, "لم يسجل دخول"},
        {"the last row at the opening position", 0, 0, 13, 14, "طالب 14", 0, Blank, "0", "0",
         absent, "لم يسجل دخول"},
        {"a right and a wrong answer show the tick", 0, 0, 0, 1, "طالب 1", 0, Tick, "3", "5",
         inTest, "جمع الكسور"},
        {"wrong answers only show the cross", 0, 0, 0, 1, "طالب 1", 1, Cross, "0", "2", inTest,
         "جمع الكسور"},
        {"no answer shows nothing", 0, 0, 0, 1, "طالب 1", 2, Blank, "0", "0", inTest, "جمع الكسور"},
        {"a skill number past the catalog has no tool tip", 0, 0, 2, 3, "طالب 3", 0, Blank, "0",
         "0", inTest, ""},
        {"the last pupil of the class", 10, 0, 9, 20, "طالب 20", 0, Blank, "0", "0", absent,
         "لم يسجل دخول"},
        {"an empty slot after the class", 10, 0, 10, 0, "", 3, Blank, "0", "0", absent,
         "لم يسجل دخول"},
        {"the last slot is drawn empty", 45, 0, 5, 0, "", 7, Blank, "0", "0", absent,
         "لم يسجل دخول"},
        {"rows past the last slot are cleared", 45, 0, 6, 0, "", 7, Blank, "", "", absent,
         "لم يسجل دخول"},
        {"nothing past the slots at all", 51, 0, 0, 0, "", 0, Blank, "", "", absent,
         "لم يسجل دخول"},
        {"the last skill stands in the last column", 19, 32, 0, 20, "طالب 20", 7, Tick, "7", "0",
         absent, "لم يسجل دخول"},
        {"the in-test marker is no skill: the columns stop before it", 0, 40, 0, 1, "طالب 1", 7,
         Blank, "0", "0", inTest, "جمع الكسور"},
    };
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    EXPECT_EQ(win.v()->value(), 0);
    EXPECT_EQ(win.vl()->value(), 0);
    chooseEntry(win.cls(), 0);
    // The same window is scrolled for every case. The results depend only on the two scroll
    // values, not on the cases before.
    for (const Case& c : cases) {
        win.v()->setValue(c.v);
        win.vl()->setValue(c.vl);
        const int r = c.row, j = c.column;
        EXPECT_EQ(win.tag(r), QString::number(c.tag)) << c.what;
        EXPECT_EQ(trimSpaces(win.name(r)->text()), QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(win.pictureOf(win.mark(r, j)), c.mark == Tick    ? "tick"
                                                 : c.mark == Cross ? "cross"
                                                                   : "")
            << c.what;
        EXPECT_EQ(win.right(r, j)->text(), QLatin1String(c.right)) << c.what;
        EXPECT_EQ(win.wrong(r, j)->text(), QLatin1String(c.wrong)) << c.what;
        EXPECT_EQ(win.pictureOf(win.icon(r)), QLatin1String(c.icon)) << c.what;
        EXPECT_EQ(win.name(r)->toolTip(), QString::fromUtf8(c.toolTip)) << c.what;
    }
    // A drawn name keeps all 40 characters as the tables hold them.
    win.v()->setValue(0);
    // Names are not trimmed when drawn: the 40-character field is shown padded.
    EXPECT_EQ(win.name(0)->text(), QStringLiteral("طالب 1").leftJustified(40, QLatin1Char(' ')));
    // The heads follow the column scroll bar; past the catalog they are empty.
    win.vl()->setValue(5);
    // vl 5 makes column 0 skill 6. Column 5 would be skill 11, past the ten-entry catalog.
    EXPECT_EQ(trimSpaces(win.head(0)->text()), QStringLiteral("مهارة 6"));
    EXPECT_EQ(win.head(5)->text(), QString());
}

// Every results window and both editor copies, given a class of three, fill rows 0 to 2 with
// records 1 to 3, and row 3 is left empty with Tag 0.
TEST(ClassResultsWindow, EveryResultsWindowAndEditorOpensAtTheFirstPupil) {
    // Each window as the teacher meets it, and the choices that bring a class of three.
    struct Case {
        const char* window;
        int grade;
        std::function<std::unique_ptr<QDialog>()> open;
        bool chooseGrade;  // the grade box starts empty
    };
    // Each editor copy is built from ResultsEditorWindow::copyOf for its grade. The lambda defers
    // building until the environment for the case exists.
    const auto editor = [](int grade) {
        return [grade] {
            return std::unique_ptr<QDialog>(
                new ResultsEditorWindow(*ResultsEditorWindow::copyOf(grade)));
        };
    };
    const auto results = [](int grade) {
        return [grade] { return makeClassResultsWindow(grade); };
    };
    const Case cases[] = {
        {"Form33", 2, results(2), false}, {"Form37", 3, results(3), false},
        {"Form7", 4, results(4), false},  {"Form12", 5, results(5), false},
        {"Form29", 6, results(6), false}, {"Form8", 4, editor(4), false},
        {"Form11", 5, editor(5), true},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        env.addPupils(c.grade, 3, {namedPupil(1), namedPupil(2), namedPupil(3)});
        const std::unique_ptr<QDialog> w = c.open();
        ASSERT_EQ(w->objectName(), QLatin1String(c.window));
        // The Form11 copy opens with no grade chosen. Index grade - 1 picks the grade, since the
        // entries start at grade 1.
        if (c.chooseGrade)
            chooseEntry(melvarin::testing::child<QComboBox>(w.get(), QStringLiteral("a")),
                        c.grade - 1);
        // Index 2 is class 3, the class the environment filled.
        chooseEntry(melvarin::testing::child<QComboBox>(w.get(), QStringLiteral("a1")), 2);
        for (int row = 0; row < 4; ++row) {
            const QLabel* name = melvarin::testing::child(w.get(), cellName("l1", row));
            const QString expected = row < 3 ? QStringLiteral("طالب %1").arg(row + 1) : QString();
            EXPECT_EQ(trimSpaces(name->text()), expected) << c.window << " row " << row;
            EXPECT_EQ(name->property("Tag").toString(), QString::number(row < 3 ? row + 1 : 0))
                << c.window << " row " << row;
        }
    }
}

// Before a class is chosen, scrolling leaves the rows empty, but the heads already follow vl: vl 1
// puts skill 2 in column 0.
TEST(ClassResultsWindow, NothingIsDrawnBeforeAClassIsChosen) {
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    win.v()->setValue(0);
    win.vl()->setValue(1);
    EXPECT_EQ(win.name(0)->text(), QString());
    EXPECT_TRUE(win.icon(0)->pixmap().isNull());
    EXPECT_EQ(win.right(0, 0)->text(), QString());
    EXPECT_EQ(trimSpaces(win.head(0)->text()), QStringLiteral("مهارة 2"));
}

// Changes written to the class file show only after a tick. The tick keeps both scroll positions
// rather than returning to the top.
TEST(ClassResultsWindow, ReloadFollowsTheFileAndKeepsTheScrollPositions) {
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    chooseEntry(win.cls(), 0);
    win.v()->setValue(0);
    win.vl()->setValue(3);
    ASSERT_EQ(win.right(0, 0)->text(), QStringLiteral("0"));

    // A test window elsewhere records answers and opens a question, and a pupil is added.
    PupilRecord rec = env.data->readPupil(51, 1).value();
    // Index 3 is skill 4, which vl 3 places in column 0.
    rec.setStat(3, Stat::Right, 9);
    // Current skill 0 takes pupil 1 out of the test, so the icon turns to absent and the tool tip
    // to kNotLoggedIn.
    rec.setCurrentSkill(0);
    env.data->writePupil(51, 1, rec);
    env.addPupils(5, 1, {namedPupil(21)});
    // Without a tick the grid still shows the earlier read.
    EXPECT_EQ(win.right(0, 0)->text(), QStringLiteral("0"));

    win.tick();
    EXPECT_EQ(win.v()->value(), 0);
    EXPECT_EQ(win.vl()->value(), 3);
    EXPECT_EQ(win.right(0, 0)->text(), QStringLiteral("9"));
    EXPECT_EQ(win.pictureOf(win.mark(0, 0)), QStringLiteral("tick"));
    EXPECT_EQ(win.pictureOf(win.icon(0)), QStringLiteral("absent"));
    EXPECT_EQ(win.name(0)->toolTip(), kNotLoggedIn);
    win.v()->setValue(10);
    // Row 10 at v 10 is record 21, the pupil added after the class was chosen.
    EXPECT_EQ(win.tag(10), QStringLiteral("21"));
    // The teacher's scroll position away from the start survives the reload too.
    win.tick();
    EXPECT_EQ(win.v()->value(), 10);
    EXPECT_EQ(win.tag(0), QStringLiteral("11"));
}

// A double-click on a name shows that record's password, read from the file at the click rather
// than from the last reload.
TEST(ClassResultsWindow, DoubleClickShowsThePasswordAsStoredNow) {
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    win.w()->show();
    QTest::mouseDClick(win.name(0), Qt::LeftButton);
    EXPECT_TRUE(env.fake.messages.isEmpty()) << "nothing is shown before a class is chosen";

    chooseEntry(win.cls(), 0);
    win.v()->setValue(6);  // row 0 shows record 7
    QTest::mouseDClick(win.name(0), Qt::LeftButton);
    ASSERT_EQ(env.fake.messages.size(), 1);
    // The password is shown padded to 40 characters, as stored.
    EXPECT_EQ(env.fake.messages.last(), QStringLiteral("p7").leftJustified(40, QLatin1Char(' ')));

    PupilRecord rec = env.data->readPupil(51, 7).value();
    rec.setPassword(QStringLiteral("جديدة"));
    env.data->writePupil(51, 7, rec);
    // No tick happens between the write and this click, so the new password comes from a fresh
    // read.
    QTest::mouseDClick(win.name(0), Qt::LeftButton);
    EXPECT_EQ(env.fake.messages.last(),
              QStringLiteral("جديدة").leftJustified(40, QLatin1Char(' ')));

    // v 19 puts record 20 on row 0 and record 21, which does not exist, on row 1. A click there
    // adds no message.
    win.v()->setValue(19);  // row 1 is past the class
    QTest::mouseDClick(win.name(1), Qt::LeftButton);
    EXPECT_EQ(env.fake.messages.size(), 2);
}

// Only a whole number from 1 to 6 typed into the grade box is loaded at the tick. Anything else
// leaves the grid and the shown class untouched.
TEST(ClassResultsWindow, ATypedGradeCountsOnlyWhenWholeFromOneToSix) {
    TestEnvironment env;
    classOfTwenty(env);
    env.addPupils(4, 1, {TestEnvironment::pupil({QStringLiteral("رابع")}, QStringLiteral("r1"))});
    Window win(5);
    chooseEntry(win.cls(), 0);
    win.v()->setValue(0);
    ASSERT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("طالب 1"));

    struct Case {
        const char* typed;
        bool loads;
        const char* firstName;  // row 0 after the tick
    };
    // "4" loads grade 4 class 1, which holds a single pupil. "5" loads grade 5 again.
    const Case cases[] = {
        {"7", false, "طالب 1"}, {"4.5", false, "طالب 1"}, {"0", false, "طالب 1"},
        {"", false, "طالب 1"},  {"4", true, "رابع"},      {"5", true, "طالب 1"},
    };
    for (const Case& c : cases) {
        // The edit is cleared first so that each typed value stands alone and is not appended to
        // the last.
        win.grade()->lineEdit()->clear();
        typeText(win.grade()->lineEdit(), QString::fromUtf8(c.typed));
        win.tick();
        EXPECT_EQ(win.shown().loaded(), c.loads) << c.typed;
        // A refused load leaves the grid as it was.
        EXPECT_EQ(trimSpaces(win.name(0)->text()), QString::fromUtf8(c.firstName)) << c.typed;
    }

    // After a refused load the grid still shows the earlier class, but nothing acts on it.
    win.grade()->lineEdit()->clear();
    typeText(win.grade()->lineEdit(), QStringLiteral("9"));
    win.tick();
    win.w()->show();
    QTest::mouseDClick(win.name(0), Qt::LeftButton);
    win.press("Command1");
    EXPECT_TRUE(env.fake.messages.isEmpty());
    EXPECT_TRUE(env.fake.openedDocuments.isEmpty());
}

// Return and Enter in the grade box load nothing. The typed grade is taken up by the next tick or
// the next choice of a class.
TEST(ClassResultsWindow, ATypedGradeIsUsedFromTheNextChoiceOrTickNotAtEnter) {
    TestEnvironment env;
    classOfTwenty(env);
    env.addPupils(4, 1, {TestEnvironment::pupil({QStringLiteral("رابع")}, QStringLiteral("r1"))});
    env.addPupils(4, 2, {TestEnvironment::pupil({QStringLiteral("ثاني")}, QStringLiteral("r2"))});
    Window win(5);
    win.w()->show();
    chooseEntry(win.cls(), 0);
    QLineEdit* typed = win.grade()->lineEdit();
    typed->setFocus();
    typed->selectAll();
    typeText(typed, QStringLiteral("4"));
    QTest::keyClick(typed, Qt::Key_Return);
    QTest::keyClick(typed, Qt::Key_Enter);
    typed->clearFocus();
    // Lets any queued handling of the key presses and focus loss run before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(win.shown().grade(), 5);
    EXPECT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("طالب 1"));

    // The next tick loads the typed grade, and so does the next choice of a class.
    win.tick();
    EXPECT_EQ(win.shown().grade(), 4);
    EXPECT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("رابع"));
    // Class index 1 with the typed grade 4 gives file 42.
    chooseEntry(win.cls(), 1);
    EXPECT_EQ(win.shown().fileNo(), 42);
    EXPECT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("ثاني"));
}

// The timer named "t" runs from construction, repeats every 10000 ms, and reloads the chosen class
// on each expiry.
TEST(ClassResultsWindow, TheReloadTimerRunsEveryTenSeconds) {
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    auto* timer = win.get<QTimer>(QStringLiteral("t"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_FALSE(timer->isSingleShot());
    chooseEntry(win.cls(), 0);
    PupilRecord rec = env.data->readPupil(51, 1).value();
    rec.setStat(0, Stat::Right, 8);
    env.data->writePupil(51, 1, rec);
    // Ten seconds are up: the timer's own event, as its expiry delivers it, reloads the class.
    QTimerEvent expiry(timer->timerId());
    QCoreApplication::sendEvent(timer, &expiry);
    EXPECT_EQ(win.right(0, 0)->text(), QStringLiteral("8"));
    // A repeating timer stays active after firing.
    EXPECT_TRUE(timer->isActive());
}

TEST(ClassResultsWindow, AReloadOfAnUnchangedClassPaintsNothing) {
    // Counts every paint event in the application, in any widget, while it is installed.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } count;
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    win.w()->show();
    chooseEntry(win.cls(), 0);
    QCoreApplication::processEvents();
    // Installed only after the first drawing has been processed, so only the reload's paints are
    // counted.
    qApp->installEventFilter(&count);
    win.tick();
    QCoreApplication::processEvents();
    // A reload whose read equals what is shown sets no label and so schedules no paint.
    EXPECT_EQ(count.paints, 0);

    // One answer more: the cells that changed are painted again, and only a few.
    PupilRecord rec = env.data->readPupil(51, 2).value();
    rec.setStat(1, Stat::Right, 1);
    env.data->writePupil(51, 2, rec);
    win.tick();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&count);
    EXPECT_EQ(win.right(1, 1)->text(), QStringLiteral("1"));
    EXPECT_GT(count.paints, 0);
    // The bound of ten paints allows the changed count cell and its mark, but not a repaint of the
    // whole grid.
    EXPECT_LT(count.paints, 10);
    melvarin::testing::keepScreenshot(win.w(), QStringLiteral("Form12.png"));
}

// In the grade 5 copy, choosing grade 4 loads the grade 4 rows while the heads stay grade 5's
// catalog.
TEST(ClassResultsWindow, GradeChosenInTheGradeFiveCopyLoadsThatGradeUnderItsOwnHeads) {
    TestEnvironment env;
    classOfTwenty(env);
    env.addSkills(4, {QStringLiteral("رابع اولى")});
    PupilRecord p = TestEnvironment::pupil({QStringLiteral("رابع")}, QStringLiteral("r1"));
    p.setStat(0, Stat::Wrong, 4);
    env.addPupils(4, 1, {p});
    Window win(5);
    chooseEntry(win.cls(), 0);
    // Index 3 is grade 4, since the entries start at grade 1.
    chooseEntry(win.grade(), 3);
    win.v()->setValue(0);
    EXPECT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("رابع"));
    EXPECT_EQ(win.wrong(0, 0)->text(), QStringLiteral("4"));
    EXPECT_EQ(trimSpaces(win.head(0)->text()), QStringLiteral("مهارة 1"));

    // The page is named after the file number, 41, and its text carries "4-1", the grade and class
    // shown.
    win.press("Command1");
    ASSERT_EQ(env.fake.openedDocuments.size(), 1);
    EXPECT_EQ(QFileInfo(env.fake.openedDocuments[0]).fileName(), QStringLiteral("41.html"));
    const QByteArray page = env.fileBytes(QStringLiteral("re/41.html"));
    EXPECT_TRUE(page.contains(QByteArray("4-1")));
}

TEST(ClassResultsWindow, PageButtonWritesAndOpensTheShownClass) {
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    // With no class chosen, the button creates nothing, not even the re folder.
    win.press("Command1");
    EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("re"))));
    EXPECT_TRUE(env.fake.openedDocuments.isEmpty());

    chooseEntry(win.cls(), 0);
    // A pupil added after the last reload has a row, with nothing known of it yet.
    env.addPupils(5, 1, {namedPupil(21)});
    win.press("Command1");
    const QString page = QDir(env.path(QStringLiteral("re"))).filePath(QStringLiteral("51.html"));
    EXPECT_EQ(env.fake.openedDocuments, QStringList{page});
    EXPECT_TRUE(env.fake.messages.isEmpty());
    const QByteArray bytes = env.fileBytes(QStringLiteral("re/51.html"));
    // A pupil added after the last reload is on the page, so the page reads the file at the press:
    // one row per pupil, 21 rows.
    EXPECT_EQ(bytes.count("</tr>"), 21);
    // One picture per skill column per pupil: 20 columns in grade 5.
    EXPECT_EQ(bytes.count("<img"), 21 * 20);
    for (const char* picture : {"k.bmp", "s.bmp", "m.bmp"})
        EXPECT_TRUE(QFileInfo::exists(env.path(QStringLiteral("re/") + QLatin1String(picture))));
}

// The page goes to the desktop's opener (a stand-in first on PATH). One that ends in failure
// has not opened it: the teacher is told where the page lies. One that ends well says nothing.
TEST(ClassResultsWindow, APageNoBrowserTookIsNamedByItsPlace) {
    struct Row {
        const char* name;
        const char* body;
        bool told;
    };
    // Exit status 3 counts as failure and 0 as success.
    const Row rows[] = {{"no method available", "exit 3", true}, {"taken", "exit 0", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestEnvironment env;
        classOfTwenty(env);
        StandInOpener opener(QString::fromLatin1(row.body));
        // A default DocumentOpener goes through the real desktop opener, which finds StandInOpener
        // first on PATH.
        env.fake.opener = DocumentOpener();
        Window win(5);
        chooseEntry(win.cls(), 0);
        win.press("Command1");
        const QString page =
            QDir(env.path(QStringLiteral("re"))).filePath(QStringLiteral("51.html"));
        // The opener runs apart from the window, so its call is awaited, not assumed at the press.
        QTRY_COMPARE_WITH_TIMEOUT(opener.calls().size(), 1, 5000);
        EXPECT_EQ(opener.calls().at(0).argument, page);
        QTRY_VERIFY_WITH_TIMEOUT(processGone(opener.calls().at(0).pid), 5000);
        // Gives the window time to handle the end of the process before the messages are compared.
        QTest::qWait(50);
        // The path is wrapped in U+2066 and U+2069, a left-to-right isolate, so it reads in order
        // inside the right-to-left message.
        EXPECT_EQ(
            env.fake.messages,
            row.told
                ? QStringList{QStringLiteral("تعذر فتح صفحة النتائج في المتصفح، وقد حفظت في:\n") +
                              QChar(0x2066) + page + QChar(0x2069)}
                : QStringList{});
        // The page stays written either way, and the class shown does not change.
        EXPECT_EQ(env.fileBytes(QStringLiteral("re/51.html")).count("</tr>"), 20);
        EXPECT_EQ(win.shown().fileNo(), 51);
    }
}

// An opener that keeps running, as one running the browser in the foreground does, holds
// nothing: the window answers a second press, and its reload, at once.
TEST(ClassResultsWindow, AnOpenerStillRunningHoldsNothing) {
    TestEnvironment env;
    classOfTwenty(env);
    StandInOpener opener(QStringLiteral("exec sleep 30"));
    // A short grace, so that the stand-ins killed at the end count as taken.
    env.fake.opener = DocumentOpener(QStringLiteral("xdg-open"), 300);
    Window win(5);
    chooseEntry(win.cls(), 0);
    QElapsedTimer clock;
    clock.start();
    win.press("Command1");
    // The press returns within two seconds even though the opener sleeps 30 seconds.
    EXPECT_LT(clock.elapsed(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(opener.calls().size(), 1, 5000);
    EXPECT_TRUE(processRunning(opener.calls().at(0).pid));

    clock.restart();
    win.press("Command1");
    EXPECT_LT(clock.elapsed(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(opener.calls().size(), 2, 5000);
    env.addPupils(5, 1, {namedPupil(21)});
    win.tick();
    win.v()->setValue(10);
    EXPECT_EQ(win.tag(10), QStringLiteral("21"));
    EXPECT_TRUE(processRunning(opener.calls().at(0).pid));
    // Waits past the 300 ms grace. An opener still running then has taken the page, and nothing is
    // told.
    QTest::qWait(400);
    EXPECT_TRUE(env.fake.messages.isEmpty());
}

// Grade 4 pages have 21 skill columns: 21 pictures per row, and 21 column heads plus one more cell
// with that background.
TEST(ClassResultsWindow, GradeFourPageHasTwentyOneColumns) {
    TestEnvironment env;
    env.addPupils(4, 2, {namedPupil(1), namedPupil(2)});
    Window win(4);
    chooseEntry(win.cls(), 1);
    win.press("Command1");
    const QByteArray bytes = env.fileBytes(QStringLiteral("re/42.html"));
    EXPECT_EQ(bytes.count("</tr>"), 2);
    EXPECT_EQ(bytes.count("<img"), 2 * 21);
    EXPECT_EQ(bytes.count("bgColor=#E7FFFF"), 1 + 21);
}

// A folder at the page's own path makes the page impossible to create. The teacher is told, and
// nothing is opened.
TEST(ClassResultsWindow, APageThatCannotBeWrittenIsReportedAndNotOpened) {
    TestEnvironment env;
    classOfTwenty(env);
    QDir(env.dir.path()).mkpath(QStringLiteral("re/51.html"));
    Window win(5);
    chooseEntry(win.cls(), 0);
    win.press("Command1");
    EXPECT_EQ(env.fake.messages, QStringList{QStringLiteral("تعذر انشاء صفحة النتائج")});
    EXPECT_TRUE(env.fake.openedDocuments.isEmpty());
}

// A 100-character skill wording, the full width of a head, fits its head in both the grade 5
// results window and the grade 4 editor.
TEST(ClassResultsWindow, AWholeSkillWordingFitsItsHead) {
    const QString wording = fullWording();
    ASSERT_EQ(wording.size(), 100);
    TestEnvironment env;
    for (int grade : {4, 5}) env.addSkills(grade, {wording});
    Window results(5);
    ResultsEditorWindow editor(*ResultsEditorWindow::copyOf(4));
    for (const QWidget* w : {results.w(), static_cast<QWidget*>(&editor)}) {
        const QLabel* head = w->findChild<QLabel*>(QStringLiteral("m_0"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(trimSpaces(head->text()), wording);
        EXPECT_TRUE(showsWholeText(head)) << w->objectName().toStdString();
    }
}

// A class whose file fails on the choice is reported once, and the grid is cleared rather than
// left showing the earlier class. Later ticks stay silent, while the page button reports again.
TEST(ClassResultsWindow, AChosenClassThatCannotBeReadIsToldOnceAndNeverShownAsAnother) {
    for (const ReadFault& fault : kReadFaults) {
        SCOPED_TRACE(fault.name);
        TestEnvironment env;
        classOfTwenty(env);
        env.addPupils(5, 2, {namedPupil(31), namedPupil(32)});
        Window win(5);
        win.w()->show();
        win.w()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.w()));
        win.cls()->setFocus();
        // Each Down moves the class box by one entry. With none chosen, the first press picks
        // class 1.
        QTest::keyClick(win.cls(), Qt::Key_Down);  // class 1
        ASSERT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("طالب 1"));
        {
            // sf52.mdb is the file of grade 5 class 2. The fault lasts until the end of this
            // block.
            InjectedFault injected(QStringLiteral("sf52.mdb"), fault.op);
            QTest::keyClick(win.cls(), Qt::Key_Down);  // class 2
            EXPECT_EQ(win.cls()->currentText(), QStringLiteral("2"));
            EXPECT_EQ(env.fake.messages, QStringList{kReadFailed});
            // Nothing of class 1 stays under class 2's name, and nothing is claimed of class 2.
            for (int row : {0, 1, 13}) {
                EXPECT_EQ(win.name(row)->text(), QString()) << row;
                EXPECT_EQ(win.tag(row), QStringLiteral("0")) << row;
                EXPECT_EQ(win.pictureOf(win.icon(row)), QString()) << row;
                EXPECT_EQ(win.pictureOf(win.mark(row, 0)), QString()) << row;
                EXPECT_EQ(win.right(row, 0)->text(), QString()) << row;
            }
            // The reload goes on without a box each time.
            win.tick();
            win.tick();
            EXPECT_EQ(env.fake.messages, QStringList{kReadFailed});
            // The page is refused, and says why.
            QTest::mouseClick(win.get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
            // Unlike the ticks, the press tells the teacher again, and no page for class 2 is
            // written.
            EXPECT_EQ(env.fake.messages, QStringList({kReadFailed, kReadFailed}));
            EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("re/52.html"))));
            EXPECT_TRUE(env.fake.openedDocuments.isEmpty());
        }
        // Once the file can be read, the next reload shows the class.
        win.tick();
        EXPECT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("طالب 31"));
        EXPECT_EQ(win.tag(1), QStringLiteral("2"));
        EXPECT_EQ(win.pictureOf(win.icon(0)), QStringLiteral("absent"));
        EXPECT_EQ(env.fake.messages.size(), 2);
    }
}

// A reload that fails on a class already shown keeps the counts it last read. It blanks the
// in-test pictures and tool tips on every row, because those would be stale.
TEST(ClassResultsWindow, AReloadThatCannotReadKeepsTheRowsButClaimsNoOneInATest) {
    for (const ReadFault& fault : kReadFaults) {
        SCOPED_TRACE(fault.name);
        TestEnvironment env;
        classOfTwenty(env);
        Window win(5);
        win.w()->show();
        chooseEntry(win.cls(), 0);
        ASSERT_EQ(win.pictureOf(win.icon(0)), QStringLiteral("in test"));
        ASSERT_EQ(win.pictureOf(win.icon(1)), QStringLiteral("absent"));
        // Meanwhile pupil 1 leaves the test and pupil 2 starts one.
        PupilRecord first = env.data->readPupil(51, 1).value();
        first.setCurrentSkill(0);
        env.data->writePupil(51, 1, first);
        PupilRecord second = env.data->readPupil(51, 2).value();
        second.setCurrentSkill(2);
        env.data->writePupil(51, 2, second);
        {
            // The fault covers both the fstat and the read case on file 51 through kReadFaults.
            InjectedFault injected(QStringLiteral("sf51.mdb"), fault.op);
            win.tick();
            win.tick();
            // Reloads fail silently; only an action the teacher takes reports the failure.
            EXPECT_TRUE(env.fake.messages.isEmpty());
            // The last rows stay as they were read, marks and counts included ...
            EXPECT_EQ(trimSpaces(win.name(0)->text()), QStringLiteral("طالب 1"));
            EXPECT_EQ(win.tag(0), QStringLiteral("1"));
            EXPECT_EQ(win.pictureOf(win.mark(0, 0)), QStringLiteral("tick"));
            EXPECT_EQ(win.right(0, 0)->text(), QStringLiteral("3"));
            EXPECT_EQ(win.wrong(0, 0)->text(), QStringLiteral("5"));
            // ... but who is in a test now was not read: no row says so either way.
            for (int row : {0, 1, 2}) {
                EXPECT_EQ(win.pictureOf(win.icon(row)), QString()) << row;
                EXPECT_EQ(win.name(row)->toolTip(), QString()) << row;
            }
            win.press("Command1");
            EXPECT_EQ(env.fake.messages, QStringList{kReadFailed});
            EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("re/51.html"))));
            EXPECT_TRUE(env.fake.openedDocuments.isEmpty());
        }
        // The first good read after the fault shows the changes made meanwhile: pupil 1 absent,
        // pupil 2 in a test.
        win.tick();
        EXPECT_EQ(win.pictureOf(win.icon(0)), QStringLiteral("absent"));
        EXPECT_EQ(win.name(0)->toolTip(), kNotLoggedIn);
        EXPECT_EQ(win.pictureOf(win.icon(1)), QStringLiteral("in test"));
        EXPECT_EQ(env.fake.messages.size(), 1);
    }
}

// After a reload missed the class, the page button reads it again. The page is written from that
// read, and the grid is refreshed from the same data.
TEST(ClassResultsWindow, ThePageReadsAClassTheLastReloadMissedOnceMore) {
    TestEnvironment env;
    classOfTwenty(env);
    Window win(5);
    chooseEntry(win.cls(), 0);
    {
        // Only the read fails, and only during this tick.
        InjectedFault injected(QStringLiteral("sf51.mdb"), "read");
        win.tick();
    }
    ASSERT_EQ(win.pictureOf(win.icon(0)), QString());
    // A grade typed meanwhile counts from the next choice or reload only: the page is of the
    // class on the screen.
    typeText(win.grade()->lineEdit(), QStringLiteral("9"));
    // The file reads again by the press: the page is written from that read, and the grid
    // shows it too.
    win.press("Command1");
    EXPECT_TRUE(env.fake.messages.isEmpty());
    EXPECT_EQ(env.fake.openedDocuments.size(), 1);
    EXPECT_EQ(env.fileBytes(QStringLiteral("re/51.html")).count("</tr>"), 20);
    // The class shown stays 51: the press neither applies the typed grade nor clears the class.
    EXPECT_EQ(win.shown().fileNo(), 51);
    EXPECT_EQ(win.pictureOf(win.icon(0)), QStringLiteral("in test"));
}
