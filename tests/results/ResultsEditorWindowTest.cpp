/*
 * Drives the results editor window through its named child widgets and checks how a click on a
 * pupil's skill box changes the stored pupil record. Each test builds a TestEnvironment with
 * skills and pupils, opens a window copy for one grade through Editor, picks a grade and a class
 * in the combo boxes, and then clicks boxes or moves the scroll bar. Expectations compare the
 * stored record, the raw class file bytes and the messages the fake platform collected. A class
 * has to be loaded through the grade and class boxes before a click can write anything.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "data/TextUtil.h"
#include "results/ResultsEditorWindow.h"
#include "support/FaultInjection.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::chooseEntry;
using melvarin::testing::TestEnvironment;
using melvarin::testing::typeText;

namespace {

// Holds a shown window copy for one grade and finds its widgets by object name. The row counts
// from the top visible row, and the column from the first skill shown.
struct Editor {
    // The window is shown at once, so mouse clicks reach visible boxes.
    explicit Editor(int grade) : window(*ResultsEditorWindow::copyOf(grade)) { window.show(); }

    template <class T = QLabel>
    T* get(const QString& name) {
        return melvarin::testing::child<T>(&window, name);
    }
    QComboBox* grade() { return get<QComboBox>(QStringLiteral("a")); }
    QComboBox* cls() { return get<QComboBox>(QStringLiteral("a1")); }
    QScrollBar* v() { return get<QScrollBar>(QStringLiteral("v")); }
    QLabel* name(int row) { return get(QStringLiteral("l1_%1").arg(row)); }
    QLabel* head(int column) { return get(QStringLiteral("m_%1").arg(column)); }
    QCheckBox* box(int row, int column) {
        // Box, right and wrong names carry the column one higher than the index given here, then
        // the row: box(1, 2) is "c3_1".
        return get<QCheckBox>(QStringLiteral("c%1_%2").arg(column + 1).arg(row));
    }
    QLabel* right(int row, int column) {
        return get(QStringLiteral("aa%1_%2").arg(column + 1).arg(row));
    }
    QLabel* wrong(int row, int column) {
        return get(QStringLiteral("ab%1_%2").arg(column + 1).arg(row));
    }
    // A full press and release on the box. A QCheckBox toggles only on the left button, so a
    // right-button release reaches the window with the box left as it was.
    void release(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(box(row, column), button);
    }

    ResultsEditorWindow window;
};

// A pupil with password "1" and the given right and wrong counts for one skill. The seconds,
// answer date and current skill are set so a test can check that a click leaves them untouched.
PupilRecord pupilWith(const QString& name, int skill, int right, int wrong) {
    PupilRecord p = TestEnvironment::pupil({name}, QStringLiteral("1"));
    p.setStat(skill, Stat::Right, right);
    p.setStat(skill, Stat::Wrong, wrong);
    p.setStat(skill, Stat::Seconds, 17);
    p.setAnswerDate(skill, 3, 4, 1438);
    p.setCurrentSkill(6);
    return p;
}

}  // namespace

TEST(ResultsEditorWindow, CopiesAndTheirGradeBoxes) {
    TestEnvironment env;
    env.addSkills(4, {QStringLiteral("رابع 1"), QStringLiteral("رابع 2")});
    env.addSkills(5, {QStringLiteral("خامس 1")});
    env.addPupils(4, 2, {TestEnvironment::pupil({QStringLiteral("منى")}, QStringLiteral("1"))});

    Editor form8(4);
    EXPECT_EQ(form8.window.objectName(), QStringLiteral("Form8"));
    EXPECT_EQ(form8.window.windowTitle(), QStringLiteral("نتائج رابع"));
    // The grade-4 copy has its grade fixed and disabled, and class index 1 loads file 42, grade 4
    // class 2.
    EXPECT_EQ(form8.grade()->currentText(), QStringLiteral("4"));
    EXPECT_FALSE(form8.grade()->isEnabled());
    EXPECT_EQ(trimSpaces(form8.head(1)->text()), QStringLiteral("رابع 2"));
    // Grade 4 has only two skills, so the third head is empty.
    EXPECT_EQ(form8.head(2)->text(), QString());
    chooseEntry(form8.cls(), 1);
    EXPECT_EQ(form8.window.shown().fileNo(), 42);
    EXPECT_EQ(trimSpaces(form8.name(0)->text()), QStringLiteral("منى"));

    Editor form11(5);
    EXPECT_EQ(form11.window.objectName(), QStringLiteral("Form11"));
    EXPECT_EQ(form11.window.windowTitle(), QStringLiteral("نتائج خامس"));
    // The grade-5 copy starts with no grade chosen and lets one be picked.
    EXPECT_EQ(form11.grade()->currentIndex(), -1);
    EXPECT_TRUE(form11.grade()->isEnabled());
    // A class chosen without a grade loads nothing; the grade chosen afterwards loads it.
    chooseEntry(form11.cls(), 1);
    EXPECT_FALSE(form11.window.shown().loaded());
    // Grade index 3 is grade 4, whose class 2 holds the pupil added above.
    chooseEntry(form11.grade(), 3);
    EXPECT_EQ(trimSpaces(form11.name(0)->text()), QStringLiteral("منى"));
    // The heads stay the grade-5 catalog's whatever grade is loaded.
    EXPECT_EQ(trimSpaces(form11.head(0)->text()), QStringLiteral("خامس 1"));
}

TEST(ResultsEditorWindow, ReleaseOverABoxSetsTheRightAnswers) {
    struct Case {
        const char* what;
        int right, wrong;  // stored before
        std::vector<Qt::MouseButton> releases;
        int rightAfter;
        bool tickedAfter;
    };
    // Counts are stored for skill 2 of the second pupil, and a pupil with right answers loads
    // ticked. Whatever state a release leaves the box in is applied: ticked adds one to the stored
    // count, unticked sets it to 0. A count of 32767 stays at 32767 when ticked again.
    const Case cases[] = {
        {"ticking adds one right answer", 0, 4, {Qt::LeftButton}, 1, true},
        {"clearing sets the right answers to 0", 5, 4, {Qt::LeftButton}, 0, false},
        {"ticking again after clearing gives 1, not 6",
         5,
         0,
         {Qt::LeftButton, Qt::LeftButton},
         1,
         true},
        {"a release that leaves the box ticked adds one more", 2, 0, {Qt::RightButton}, 3, true},
        {"a count at its limit stays there", 32767, 0, {Qt::RightButton}, 32767, true},
    };
    for (const Case& c : cases) {
        // A fresh environment for each case, so no case sees another's writes.
        TestEnvironment env;
        env.addPupils(5, 1,
                      {TestEnvironment::pupil({QStringLiteral("اول")}, QStringLiteral("1")),
                       pupilWith(QStringLiteral("ثان"), 2, c.right, c.wrong)});
        // Record 2 of file 51 (grade 5, class 1) is read before the window opens, so everything
        // but its right count can be compared afterwards.
        const PupilRecord before = env.data->readPupil(51, 2).value();
        Editor ed(5);
        // Grade index 4 is grade 5, and class index 0 is class 1, which gives file 51.
        chooseEntry(ed.grade(), 4);
        chooseEntry(ed.cls(), 0);
        // Row 1 is the second pupil, and column 2 is its skill 2.
        for (Qt::MouseButton b : c.releases) ed.release(1, 2, b);

        PupilRecord expected = before;
        expected.setStat(2, Stat::Right, c.rightAfter);
        EXPECT_EQ(env.data->readPupil(51, 2), expected) << c.what;
        EXPECT_EQ(ed.box(1, 2)->isChecked(), c.tickedAfter) << c.what;
        // The counts on screen are those of the load.
        EXPECT_EQ(ed.right(1, 2)->text(), QString::number(c.right)) << c.what;
        // Scrolling away and back keeps the box as set.
        ed.v()->setValue(1);
        ed.v()->setValue(0);
        EXPECT_EQ(ed.box(1, 2)->isChecked(), c.tickedAfter) << c.what;
        // Choosing the class again shows what is stored.
        chooseEntry(ed.cls(), 0);
        EXPECT_EQ(ed.right(1, 2)->text(), QString::number(c.rightAfter)) << c.what;
    }
}

TEST(ResultsEditorWindow, ATickThatCannotBeSavedIsTakenBack) {
    TestEnvironment env;
    env.addPupils(5, 1,
                  {TestEnvironment::pupil({QStringLiteral("اول")}, QStringLiteral("1")),
                   pupilWith(QStringLiteral("ثان"), 2, 0, 0)});
    // The bytes before any click, to show that neither failing click wrote anything.
    const QByteArray file = env.fileBytes(QStringLiteral("sf51.mdb"));
    Editor ed(5);
    chooseEntry(ed.grade(), 4);
    chooseEntry(ed.cls(), 0);
    // The read fault comes first and the write fault next. Each click tries to tick the unticked
    // box, each is taken back, and each failure adds its own message.
    for (const char* op : {"read", "write"}) {
        melvarin::testing::InjectedFault fault(QStringLiteral("sf51.mdb"), op);
        ed.release(1, 2);
        EXPECT_FALSE(ed.box(1, 2)->isChecked()) << op;
    }
    EXPECT_EQ(env.fake.messages,
              QStringList({"تعذر القراءة من الملف، ولم يتغير شيء", "تعذر الحفظ في الملف"}));
    EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")), file);
}

TEST(ResultsEditorWindow, ATickIsInTheFileExactlyWhenTheBoxShowsIt) {
    // Every kind of write failure the support code lists is tried, each in a fresh environment.
    for (const melvarin::testing::WriteFault& fault : melvarin::testing::writeFaults()) {
        // Row 2 holds a pupil with 3 right answers in skill 2: ticked, and unticking sets the
        // count to 0.
        TestEnvironment env;
        env.addPupils(5, 1,
                      {TestEnvironment::pupil({QStringLiteral("اول")}, QStringLiteral("1")),
                       pupilWith(QStringLiteral("ثان"), 2, 3, 0)});
        const QByteArray file = env.fileBytes(QStringLiteral("sf51.mdb"));
        Editor ed(5);
        chooseEntry(ed.grade(), 4);
        chooseEntry(ed.cls(), 0);
        ASSERT_TRUE(ed.box(1, 2)->isChecked());
        {
            // The fault lasts only for this block, so the later click runs with nothing failing.
            melvarin::testing::InjectedFault injected(QStringLiteral("sf51.mdb"), fault);
            ed.release(1, 2);
        }
        EXPECT_EQ(env.fake.messages, QStringList({"تعذر الحفظ في الملف"})) << fault.name;
        EXPECT_TRUE(ed.box(1, 2)->isChecked()) << fault.name;
        EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")), file) << fault.name;
        // Unticked again, with nothing failing: now it is.
        ed.release(1, 2);
        EXPECT_FALSE(ed.box(1, 2)->isChecked()) << fault.name;
        EXPECT_EQ(env.data->readPupil(51, 2)->stat(2, Stat::Right), 0) << fault.name;
    }
}

TEST(ResultsEditorWindow, BoxesWithoutAPupilChangeNothing) {
    TestEnvironment env;
    env.addPupils(5, 1, {pupilWith(QStringLiteral("اول"), 0, 1, 0)});
    const QByteArray file = env.fileBytes(QStringLiteral("sf51.mdb"));
    Editor ed(5);
    // Before any class is chosen.
    ed.release(0, 0);
    EXPECT_FALSE(ed.box(0, 0)->isChecked());
    chooseEntry(ed.grade(), 4);
    chooseEntry(ed.cls(), 0);
    // A row past the class.
    ed.release(3, 4);
    EXPECT_FALSE(ed.box(3, 4)->isChecked());
    EXPECT_EQ(ed.name(3)->text(), QString());
    // A row with no pupil still shows 0 right answers, while its name is blank.
    EXPECT_EQ(ed.right(3, 4)->text(), QStringLiteral("0"));
    EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")), file);

    // A load refused for a typed grade leaves the pupil's row on the screen, but no class is
    // loaded: a click puts each box back as it was, ticked or not.
    ed.grade()->lineEdit()->clear();
    typeText(ed.grade()->lineEdit(), QStringLiteral("9"));
    chooseEntry(ed.cls(), 0);
    ASSERT_FALSE(ed.window.shown().loaded());
    ASSERT_TRUE(ed.box(0, 0)->isChecked());
    // The pupil has one right answer in skill 0 and none in skill 1. Column 0 must stay ticked and
    // column 1 clear, whichever button is released.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        ed.release(0, 0, button);
        EXPECT_TRUE(ed.box(0, 0)->isChecked()) << button;
        ed.release(0, 1, button);
        EXPECT_FALSE(ed.box(0, 1)->isChecked()) << button;
    }
    EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")), file);
}

TEST(ResultsEditorWindow, TogglesGoToTheClassShownNotToATypedOne) {
    TestEnvironment env;
    env.addPupils(5, 1, {pupilWith(QStringLiteral("خامس"), 0, 0, 0)});
    env.addPupils(4, 1, {pupilWith(QStringLiteral("رابع"), 0, 0, 0)});
    const QByteArray grade4 = env.fileBytes(QStringLiteral("sf41.mdb"));
    Editor ed(5);
    chooseEntry(ed.grade(), 4);
    chooseEntry(ed.cls(), 0);
    // The grade box is retyped to 4 without choosing a class again, so the click must still go to
    // grade 5 class 1 and leave file 41 as it was.
    ed.grade()->lineEdit()->clear();
    typeText(ed.grade()->lineEdit(), QStringLiteral("4"));
    ed.release(0, 0);
    EXPECT_EQ(env.data->readPupil(51, 1)->stat(0, Stat::Right), 1);
    EXPECT_EQ(env.fileBytes(QStringLiteral("sf41.mdb")), grade4);
}

TEST(ResultsEditorWindow, EveryLoadStartsAtTheFirstPupilAndAllPupilsCanBeReached) {
    TestEnvironment env;
    QList<PupilRecord> pupils;
    for (int n = 1; n <= 40; ++n)
        pupils.append(
            TestEnvironment::pupil({QStringLiteral("طالب %1").arg(n)}, QStringLiteral("1")));
    env.addPupils(5, 1, pupils);
    Editor ed(5);
    // A fresh window starts at the top, and the scroll to 7 made before the load must be reset by
    // the load.
    EXPECT_EQ(ed.v()->value(), 0);
    ed.v()->setValue(7);
    chooseEntry(ed.grade(), 4);
    chooseEntry(ed.cls(), 0);
    EXPECT_EQ(ed.v()->value(), 0);
    EXPECT_EQ(trimSpaces(ed.name(0)->text()), QStringLiteral("طالب 1"));

    // Row r shows pupil value + r + 1, so at value 30 the tenth row is pupil 40, and a click there
    // writes record 40.
    ed.v()->setValue(30);
    EXPECT_EQ(trimSpaces(ed.name(9)->text()), QStringLiteral("طالب 40"));
    // Column 7 is skill 7.
    ed.release(9, 7);
    EXPECT_EQ(env.data->readPupil(51, 40)->stat(7, Stat::Right), 1);
    // Rows past the last slot are cleared.
    ed.v()->setValue(45);
    // At value 45, row 5 still shows a slot's counts, while row 6 lies past the last slot and
    // shows nothing.
    EXPECT_EQ(ed.wrong(6, 0)->text(), QString());
    EXPECT_EQ(ed.wrong(5, 0)->text(), QStringLiteral("0"));
}

TEST(ResultsEditorWindow, AClassThatCannotBeReadIsToldAndShowsNoRows) {
    // The load must be refused both when finding the file's size fails and when reading it fails.
    for (const char* op : {"fstat", "read"}) {
        SCOPED_TRACE(op);
        TestEnvironment env;
        env.addPupils(4, 1, {pupilWith(QStringLiteral("اول"), 0, 2, 0)});
        env.addPupils(4, 2, {pupilWith(QStringLiteral("ثان"), 0, 1, 0)});
        // Both class files are kept, to show that the failed load and the later click wrote to
        // neither.
        const QByteArray first = env.fileBytes(QStringLiteral("sf41.mdb"));
        const QByteArray second = env.fileBytes(QStringLiteral("sf42.mdb"));
        Editor ed(4);
        chooseEntry(ed.cls(), 0);
        // Class 1's pupil has two right answers in skill 0, so its box starts ticked, and the
        // failed load must clear it.
        ASSERT_TRUE(ed.box(0, 0)->isChecked());
        {
            melvarin::testing::InjectedFault fault(QStringLiteral("sf42.mdb"), op);
            chooseEntry(ed.cls(), 1);
        }
        EXPECT_EQ(env.fake.messages,
                  QStringList{QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء")});
        // Class 1's pupil is not shown under class 2, and a click on the row changes nothing.
        EXPECT_EQ(ed.name(0)->text(), QString());
        EXPECT_EQ(ed.right(0, 0)->text(), QString());
        EXPECT_FALSE(ed.box(0, 0)->isChecked());
        ed.release(0, 0);
        EXPECT_FALSE(ed.box(0, 0)->isChecked());
        EXPECT_EQ(env.fileBytes(QStringLiteral("sf42.mdb")), second);
        EXPECT_EQ(env.fileBytes(QStringLiteral("sf41.mdb")), first);
        // The click after the failed load adds no message of its own.
        EXPECT_EQ(env.fake.messages.size(), 1);
    }
}
