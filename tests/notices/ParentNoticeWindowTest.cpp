#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "notices/NoticeFixtures.h"
#include "notices/NoticeWindows.h"
#include "notices/ParentNoticeWindow.h"
#include "results/ResultsWindows.h"
#include "support/FaultInjection.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::chooseEntry;
using melvarin::testing::paddedName;
using melvarin::testing::PrintCall;
using melvarin::testing::RecordedJob;
using melvarin::testing::skillTexts;
using melvarin::testing::TestEnvironment;
using melvarin::testing::typeText;

namespace {

// A notice window with its controls at hand.
struct Window {
    explicit Window(QDialog* d) : w(d) {}
    template <class T = QLabel>
    T* get(const QString& name) const {
        return melvarin::testing::child<T>(w, name);
    }
    QComboBox* box(const char* name) const { return get<QComboBox>(QLatin1String(name)); }
    QString label(const char* name) const { return get(QLatin1String(name))->text(); }
    QLabel* name(int row) const { return get(QStringLiteral("l1_%1").arg(row)); }
    QLabel* skills(int row) const { return get(QStringLiteral("l2_%1").arg(row)); }
    QPushButton* check(int row) const { return get<QPushButton>(QStringLiteral("cc_%1").arg(row)); }
    QScrollBar* v() const { return get<QScrollBar>(QStringLiteral("v")); }
    void press(const char* button) const { get<QPushButton>(QLatin1String(button))->click(); }
    void chooseClass(int cls) const { chooseEntry(box("a1"), cls - 1); }
    // The names the rows show, trimmed, down to the first blank row.
    QStringList shownNames() const {
        QStringList names;
        for (int r = 0; r < ParentNoticeWindow::kRows && !name(r)->text().isEmpty(); ++r)
            names.append(name(r)->text().trimmed());
        return names;
    }
    QDialog* w;
};

struct OwnedWindow : Window {
    explicit OwnedWindow(int grade) : Window(nullptr), owner(makeParentNoticeWindow(grade)) {
        w = owner.get();
    }
    std::unique_ptr<QDialog> owner;
};

// A pupil named "طالب n" with a right answer in each skill index of `right` and a wrong one in
// each of `wrong`.
PupilRecord pupil(int n, const std::set<int>& right, const std::set<int>& wrong = {}) {
    PupilRecord r = TestEnvironment::pupil({QStringLiteral("طالب"), QString::number(n)}, "1");
    for (int k : right) r.setStat(k, Stat::Right, 2);
    for (int k : wrong) r.setStat(k, Stat::Wrong, 3);
    return r;
}

std::set<int> allSkillsBut(std::set<int> missing) {
    std::set<int> s;
    for (int k = 0; k < kSkillSlots; ++k)
        if (!missing.count(k)) s.insert(k);
    return s;
}

// The pupils "طالب n" among `rights` (right-answered skill indexes per pupil, pupil n at n - 1)
// that miss a right answer in some skill index first..last: reckoned here from the rule alone.
QStringList weakPupils(const std::vector<std::set<int>>& rights, int first, int last) {
    QStringList names;
    for (size_t p = 0; p < rights.size(); ++p) {
        bool weak = false;
        for (int k = first; k <= last; ++k) weak = weak || !rights[p].count(k);
        if (weak) names.append(QStringLiteral("طالب %1").arg(p + 1));
    }
    return names;
}

// A class whose pupils have right answers as given; wrong answers in every other skill of
// pupil 2, so that wrong answers are seen to count for nothing.
std::vector<std::set<int>> addClass(TestEnvironment& env, int grade, int cls) {
    const std::vector<std::set<int>> rights = {
        allSkillsBut({}),               // 1: masters everything
        allSkillsBut({0, 17, 18}),      // 2: misses skills 1, 18 and 19 (wrong answers there)
        {},                             // 3: never answered
        allSkillsBut({18}),             // 4: misses skill 19
        allSkillsBut({17}),             // 5: misses skill 18
        allSkillsBut({1, 2, 3, 4, 5}),  // 6: misses skills 2 to 6
    };
    QList<PupilRecord> pupils;
    for (size_t p = 0; p < rights.size(); ++p)
        pupils.append(
            pupil(int(p) + 1, rights[p], p == 1 ? std::set<int>{0, 17, 18} : std::set<int>{}));
    env.addPupils(grade, cls, pupils);
    return rights;
}

// Grade 5, class 1 of six pupils who never answered, printed to the recording printer.
void addSixWeakPupils(TestEnvironment& env) {
    env.fake.recordPrints = true;
    env.addSkills(5, skillTexts(20));
    QList<PupilRecord> pupils;
    for (int n = 1; n <= 6; ++n) pupils.append(pupil(n, {}));
    env.addPupils(5, 1, pupils);
}

QStringList jobNames(const std::deque<RecordedJob>& jobs) {
    QStringList names;
    for (const RecordedJob& j : jobs) {
        // The name line of a letter stands at (4000, 1300).
        for (const PrintCall& t : j.texts())
            if (t.x == 4000 && t.y == 1300) names.append(t.text);
    }
    return names;
}

}  // namespace

TEST(ParentNoticeWindow, EachCopyOpensWithItsGradeAndPreset) {
    struct Copy {
        int grade;
        const char* name;
        int preset;  // skill number
        bool dates;
    };
    const Copy copies[] = {
        {5, "Form23", 18, false}, {4, "Form24", 19, true}, {6, "Form30", 1, false}};
    for (const Copy& c : copies) {
        TestEnvironment env;
        env.addSkills(c.grade, skillTexts(25));
        OwnedWindow win(c.grade);
        EXPECT_EQ(win.w->objectName(), QLatin1String(c.name));
        EXPECT_EQ(win.w->windowTitle(), QStringLiteral("طباعة اشعار"));
        EXPECT_EQ(win.box("a")->currentText(), QString::number(c.grade));
        EXPECT_FALSE(win.box("a")->isEnabled());
        EXPECT_EQ(win.box("a1")->currentIndex(), -1);
        const QString preset = QStringLiteral("مهارة %1").arg(c.preset);
        EXPECT_EQ(win.box("b1")->currentText(), preset) << c.name;
        EXPECT_EQ(win.box("b2")->currentText(), preset) << c.name;
        EXPECT_EQ(win.box("b1")->count(), 25);
        EXPECT_EQ(win.label("la1"), QString::number(c.preset));
        EXPECT_EQ(win.label("la2"), QString::number(c.preset));
        EXPECT_EQ(win.label("mg"), QStringLiteral("0"));
        for (int r = 0; r < ParentNoticeWindow::kRows; ++r) {
            EXPECT_EQ(win.name(r)->text(), QString());
            EXPECT_EQ(win.skills(r)->text(), QString());
            EXPECT_FALSE(win.check(r)->isEnabled());
        }
        const bool hasDates = win.w->findChild<QLineEdit*>(QStringLiteral("td")) != nullptr;
        EXPECT_EQ(hasDates, c.dates) << c.name;
        if (c.dates) {
            // 2016-12-14 is 1438/03/14 in the Hijri calendar.
            EXPECT_EQ(win.get<QLineEdit>(QStringLiteral("td"))->text(), QStringLiteral("14"));
            EXPECT_EQ(win.get<QLineEdit>(QStringLiteral("tm"))->text(), QStringLiteral("3"));
            EXPECT_EQ(win.get<QLineEdit>(QStringLiteral("ty"))->text(), QStringLiteral("1438"));
        }
    }
}

// Grades 2 and 3 have no notice window of their own: their results windows open the grade-6 one.
TEST(ParentNoticeWindow, OpenedFromTheClassResultsWindowListsTheWeakPupils) {
    struct Case {
        int grade;
        const char* window;
        int noticeGrade;
        int preset;  // skill index
    };
    const Case cases[] = {{4, "Form24", 4, 18},
                          {5, "Form23", 5, 17},
                          {6, "Form30", 6, 0},
                          {2, "Form30", 6, 0},
                          {3, "Form30", 6, 0}};
    for (const Case& c : cases) {
        TestEnvironment env;
        env.addSkills(c.grade, skillTexts(20));
        if (c.noticeGrade != c.grade) env.addSkills(c.noticeGrade, skillTexts(20));
        const auto rights = addClass(env, c.noticeGrade, 2);
        auto results = makeClassResultsWindow(c.grade);
        QStringList seen, afterRange;
        env.fake.queueModal([&](QDialog* d) {
            Window win(d);
            EXPECT_EQ(d->objectName(), QLatin1String(c.window));
            win.chooseClass(2);
            seen = win.shownNames();
            EXPECT_EQ(win.label("mg"), QString::number(seen.size()));
            // Another range: skills 2 to 6.
            chooseEntry(win.box("b2"), 5);
            chooseEntry(win.box("b1"), 1);
            EXPECT_EQ(win.label("la1"), QStringLiteral("2"));
            EXPECT_EQ(win.label("la2"), QStringLiteral("6"));
            afterRange = win.shownNames();
        });
        results->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        EXPECT_EQ(env.fake.modalWindows, QStringList{QLatin1String(c.window)});
        EXPECT_EQ(seen, weakPupils(rights, c.preset, c.preset)) << c.window;
        EXPECT_EQ(afterRange, weakPupils(rights, 1, 5)) << c.window;
        EXPECT_FALSE(seen.isEmpty());
    }
}

TEST(ParentNoticeWindow, WeakSkillsAndNamesAsTheListKeepsThem) {
    TestEnvironment env;
    env.addSkills(5, skillTexts(20));
    PupilRecord spaced = pupil(3, allSkillsBut({3}));
    spaced.setText(0, QStringLiteral("احمد"));
    spaced.setText(1, QString());
    spaced.setText(2, QStringLiteral("  علي"));
    spaced.setText(3, QString());
    PupilRecord longName = pupil(4, allSkillsBut({2}));
    for (int i = 0; i < 4; ++i) longName.setText(i, QStringLiteral("عبدالرحمن%1").arg(i));
    env.addPupils(
        5, 1, {pupil(1, allSkillsBut({2, 4, 6})), pupil(2, allSkillsBut({3})), spaced, longName});
    OwnedWindow win(5);
    chooseEntry(win.box("b1"), 2);
    chooseEntry(win.box("b2"), 6);
    win.chooseClass(1);
    EXPECT_EQ(win.label("mg"), QStringLiteral("4"));
    // Skills 3, 5 and 7 unmastered: the newest, highest number first.
    EXPECT_EQ(win.skills(0)->text(), QStringLiteral("  7 ـــ 5 ـــ 3"));
    EXPECT_EQ(win.skills(1)->text(), QStringLiteral("4"));
    // Parts "احمد", "", "  علي", "": one blank between, the blanks before a part kept.
    EXPECT_EQ(win.name(2)->text(), paddedName(QStringLiteral("احمد   علي")));
    EXPECT_EQ(win.name(3)->text(),
              QStringLiteral("عبدالرحمن0 عبدالرحمن1 عبدالرحمن2 عبدالرحمن3").left(40));
    EXPECT_EQ(win.name(0)->property("Tag").toString(), QStringLiteral("0"));
    EXPECT_EQ(win.name(3)->property("Tag").toString(), QStringLiteral("3"));
    EXPECT_EQ(win.name(4)->property("Tag").toString(), QStringLiteral("0"));
    EXPECT_EQ(win.name(4)->toolTip(), QStringLiteral("لم يسجل دخول"));

    // A range whose first skill comes after its last checks nothing.
    chooseEntry(win.box("b1"), 9);
    EXPECT_EQ(win.label("mg"), QStringLiteral("0"));
    EXPECT_EQ(win.name(0)->text(), QString());
}

TEST(ParentNoticeWindow, RowsFollowTheScrollBar) {
    TestEnvironment env;
    env.addSkills(6, skillTexts(3));
    QList<PupilRecord> pupils;
    for (int n = 1; n <= 60; ++n) pupils.append(pupil(n, {}));
    env.addPupils(6, 3, pupils);
    OwnedWindow win(6);
    win.chooseClass(3);
    // A class file of 60 records holds 51 pupils for the window.
    EXPECT_EQ(win.label("mg"), QStringLiteral("51"));
    EXPECT_EQ(win.v()->value(), 0);
    struct Case {
        int v;
        int filledRows;
    };
    for (const Case& c :
         {Case{0, 14}, Case{37, 14}, Case{38, 13}, Case{50, 1}, Case{51, 0}, Case{32767, 0}}) {
        win.v()->setValue(c.v);
        const QStringList names = win.shownNames();
        EXPECT_EQ(names.size(), c.filledRows) << c.v;
        for (int r = 0; r < names.size(); ++r)
            EXPECT_EQ(names[r], QStringLiteral("طالب %1").arg(c.v + r + 1));
        for (int r = 0; r < ParentNoticeWindow::kRows; ++r)
            EXPECT_EQ(win.check(r)->isEnabled(), r < c.filledRows) << c.v;
    }
}

TEST(ParentNoticeWindow, SelectionByClickKeyAndButtons) {
    TestEnvironment env;
    addSixWeakPupils(env);
    OwnedWindow win(5);
    win.chooseClass(1);
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(win.check(r)->isChecked());

    // Entry 1 by a click, entry 3 by the space bar, entry 4 clicked twice.
    QTest::mouseClick(win.check(1), Qt::LeftButton);
    win.check(3)->setFocus();
    QTest::keyClick(win.check(3), Qt::Key_Space);
    QTest::mouseClick(win.check(4), Qt::LeftButton);
    QTest::mouseClick(win.check(4), Qt::LeftButton);
    EXPECT_FALSE(win.check(1)->isChecked());
    EXPECT_FALSE(win.check(3)->isChecked());
    EXPECT_TRUE(win.check(4)->isChecked());
    win.press("Command4");
    EXPECT_EQ(jobNames(env.fake.printJobs), (QStringList{"طالب 1", "طالب 3", "طالب 5", "طالب 6"}));

    // Select all returns every entry and the grid to entry 0, also when v stood at 0.
    win.v()->setValue(2);
    win.press("Command2");
    EXPECT_EQ(win.v()->value(), 0);
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(win.check(r)->isChecked()) << r;
    win.check(2)->click();
    win.press("Command2");
    EXPECT_TRUE(win.check(2)->isChecked());
    win.press("Command3");
    for (int r = 0; r < 6; ++r) EXPECT_FALSE(win.check(r)->isChecked()) << r;
    env.fake.printJobs.clear();
    win.press("Command4");
    EXPECT_TRUE(env.fake.printJobs.empty());

    // A new build selects every entry again.
    chooseEntry(win.box("b1"), 16);
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(win.check(r)->isChecked()) << r;
}

// The letters read the list as the last build left it: an answer given since, or a range end
// being typed, changes nothing until the list is built again.
TEST(ParentNoticeWindow, LettersUseTheLastBuild) {
    TestEnvironment env;
    env.fake.recordPrints = true;
    env.addSkills(5, skillTexts(20));
    env.addPupils(5, 1, {pupil(1, {}), pupil(2, allSkillsBut({})), pupil(3, {})});
    OwnedWindow win(5);
    chooseEntry(win.box("b1"), 2);
    chooseEntry(win.box("b2"), 4);
    win.chooseClass(1);
    ASSERT_EQ(win.label("mg"), QStringLiteral("2"));

    // Pupil 1 answers skill 4 right after the build.
    PupilRecord now = env.data->readPupil(FileNo::classFile(5, 1), 1).value();
    now.setStat(3, Stat::Right, 1);
    env.data->writePupil(FileNo::classFile(5, 1), 1, now);
    // Half a new first skill typed into b1.
    win.box("b1")->setFocus();
    win.box("b1")->lineEdit()->selectAll();
    typeText(win.box("b1")->lineEdit(), QStringLiteral("مهارة"));
    win.press("Command4");
    ASSERT_EQ(env.fake.printJobs.size(), 2u);
    for (const RecordedJob& job : env.fake.printJobs) {
        QStringList skills;
        for (const PrintCall& t : job.texts())
            if (t.x == 1200) skills.append(t.text);
        EXPECT_EQ(skills, (QStringList{"مهارة 3", "مهارة 4", "مهارة 5"}));
    }
    EXPECT_EQ(jobNames(env.fake.printJobs), (QStringList{"طالب 1", "طالب 3"}));

    // Typed text chooses no skill: a class chosen now builds nothing.
    win.chooseClass(1);
    EXPECT_EQ(static_cast<ParentNoticeWindow*>(win.w)->weakList().recordNumbers[0], 0);
    env.fake.printJobs.clear();
    win.press("Command4");
    EXPECT_TRUE(env.fake.printJobs.empty());
}

TEST(ParentNoticeWindow, ShortOrEmptyCatalog) {
    for (int skills : {0, 5}) {
        TestEnvironment env;
        env.addSkills(5, skillTexts(skills));
        env.addPupils(5, 1, {pupil(1, {})});
        OwnedWindow win(5);
        EXPECT_EQ(win.box("b1")->count(), skills);
        EXPECT_EQ(win.box("b1")->currentIndex(), -1);
        EXPECT_EQ(win.label("la1"), QStringLiteral("0"));
        EXPECT_EQ(win.label("la2"), QStringLiteral("0"));
        win.chooseClass(1);
        EXPECT_EQ(win.label("mg"), QStringLiteral("0"));
        if (skills > 0) {
            chooseEntry(win.box("b1"), 0);
            chooseEntry(win.box("b2"), skills - 1);
            EXPECT_EQ(win.shownNames(), QStringList{QStringLiteral("طالب 1")});
        }
    }
    // A catalog beyond 40 skills offers the 40 a record can hold.
    TestEnvironment env;
    env.addSkills(6, skillTexts(45));
    OwnedWindow win(6);
    EXPECT_EQ(win.box("b2")->count(), kSkillSlots);
}

TEST(ParentNoticeWindow, NothingPrintedIsSaid) {
    struct Case {
        const char* what;
        bool record;
        int accepted;  // jobs the printer takes before it refuses
        bool unwritablePdf;
        const char* listMessage;
        const char* lettersMessage;
        size_t jobs;  // print jobs begun in all
    };
    const char* nothing = "تعذرت الطباعة، فلم يطبع شيء";
    const Case cases[] = {
        {"no printer installed", false, -1, false, nothing, nothing, 0},
        {"the printer refuses every job", true, 0, false, nothing, nothing, 2},
        {"the printer cannot begin a job", false, -1, true, nothing, nothing, 0},
        // The list and the first letter go; the second letter is refused and the third is
        // never sent.
        {"the printer stops after two jobs", true, 2, false, nullptr,
         "تعذرت الطباعة: طبع 1 من 3 خطابات، ولم يطبع الباقي", 3},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        env.fake.recordPrints = c.record;
        env.fake.acceptedPrints = c.accepted;
        if (c.unwritablePdf) env.fake.printPdfPath = env.path("no-such-folder/out.pdf");
        env.addSkills(5, skillTexts(20));
        env.addPupils(5, 1, {pupil(1, {}), pupil(2, {}), pupil(3, {})});
        OwnedWindow win(5);
        win.chooseClass(1);
        win.press("Command1");
        const QStringList none;
        EXPECT_EQ(env.fake.messages,
                  c.listMessage ? QStringList{QString::fromUtf8(c.listMessage)} : none)
            << c.what;
        env.fake.messages.clear();
        win.press("Command4");
        // One message, however many letters were asked for.
        EXPECT_EQ(env.fake.messages, QStringList{QString::fromUtf8(c.lettersMessage)}) << c.what;
        EXPECT_EQ(env.fake.printJobs.size(), c.jobs) << c.what;
    }
}

// The letter's web address comes from the settings; without one the letter names none.
TEST(ParentNoticeWindow, LetterWebAddressFromTheSettings) {
    struct Case {
        const char* what;
        QByteArray ini;        // the machine's settings file; empty: none
        QByteArray folderIni;  // a settings file in the shared data folder; empty: none
        QString printed;
    };
    const Case cases[] = {
        {"no settings file", {}, {}, QString()},
        {"a settings file without the key", "[codes]\nteacherCode=1234\n", {}, QString()},
        {"the key set",
         "[notices]\nwebAddress = https://school.example/maths \n",
         {},
         QStringLiteral("https://school.example/maths")},
        // The shared data folder, which every pupil's machine can write, sets nothing.
        {"only a file in the data folder",
         {},
         "[notices]\nwebAddress=https://elsewhere.example\n",
         QString()},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        env.fake.recordPrints = true;
        if (!c.ini.isEmpty()) env.writeSettings(c.ini);
        if (!c.folderIni.isEmpty()) env.writeFileBytes(QStringLiteral("melvarin.ini"), c.folderIni);
        env.addSkills(6, skillTexts(3));
        env.addPupils(6, 1, {pupil(1, {})});
        OwnedWindow win(6);
        win.chooseClass(1);
        win.press("Command4");
        ASSERT_EQ(env.fake.printJobs.size(), 1u) << c.what;
        const RecordedJob& job = env.fake.printJobs.front();
        const PrintCall advice = job.textCall(
            QStringLiteral("ولرفع مستوى ابنكم ننصح باستخدام برنامج Melvarin على الموقع"));
        QString address = QStringLiteral("(none)");
        for (const PrintCall& t : job.texts())
            if (t.x == 7000 && t.y == advice.y) address = t.text;
        EXPECT_EQ(address, c.printed) << c.what;
    }
}

// The teacher's way of getting it wrong: text typed into the first range box, then a mouse click
// on a print button, which takes the focus from the box. The print must be of the list as built
// and selected, never of a range the box made up from the typed text.
TEST(ParentNoticeWindow, TypedTextInTheRangeBoxChoosesNoSkill) {
    struct Case {
        const char* what;
        QString typed;
    };
    const Case cases[] = {
        {"the start of a skill's wording", QStringLiteral("مه")},
        {"a skill's whole wording", QStringLiteral("مهارة 3")},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        addSixWeakPupils(env);
        OwnedWindow win(5);
        win.w->show();
        win.w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.w));
        win.chooseClass(1);  // the preset range, skill 18 alone
        QTest::mouseClick(win.check(1), Qt::LeftButton);
        QTest::mouseClick(win.check(4), Qt::LeftButton);

        QLineEdit* typed = win.box("b1")->lineEdit();
        QTest::mouseClick(typed, Qt::LeftButton);
        ASSERT_TRUE(typed->hasFocus());
        typed->selectAll();
        typeText(typed, c.typed);
        // The box shows what was typed, never a wording it completed the text to.
        EXPECT_EQ(typed->text(), c.typed) << c.what;
        QTest::mouseClick(win.get<QPushButton>(QStringLiteral("Command4")), Qt::LeftButton);
        EXPECT_FALSE(typed->hasFocus()) << c.what;
        QTest::mouseClick(win.get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);

        // Four letters, each naming skill 18 alone, and one list of the same four.
        EXPECT_EQ(env.fake.printJobs.size(), 5u) << c.what;
        if (env.fake.printJobs.size() != 5u) continue;
        EXPECT_EQ(jobNames(env.fake.printJobs),
                  (QStringList{"طالب 1", "طالب 3", "طالب 4", "طالب 6"}))
            << c.what;
        for (size_t j = 0; j < 4; ++j) {
            QStringList skills;
            for (const PrintCall& t : env.fake.printJobs[j].texts())
                if (t.x == 1200) skills.append(t.text);
            EXPECT_EQ(skills, QStringList{QStringLiteral("مهارة 18")}) << c.what;
        }
        const RecordedJob& list = env.fake.printJobs.back();
        list.textCall(QStringLiteral(" المهارات من 18 الى 18"));
        int rows = 0;
        for (const PrintCall& t : list.texts()) rows += t.x == 1500;
        EXPECT_EQ(rows, 4) << c.what;
        EXPECT_EQ(win.label("la1"), QStringLiteral("18")) << c.what;

        // A choice from the list still chooses: the arrow key on the closed box, then a click on
        // an item of the open list. Each builds anew with every entry selected.
        win.box("b1")->setFocus();
        QTest::keyClick(win.box("b1"), Qt::Key_Up);
        EXPECT_EQ(win.label("la1"), QStringLiteral("17")) << c.what;
        EXPECT_EQ(win.label("mg"), QStringLiteral("6")) << c.what;
        QTest::mouseClick(win.check(2), Qt::LeftButton);
        typed->selectAll();
        typeText(typed, c.typed);
        QComboBox* b1 = win.box("b1");
        b1->showPopup();
        QAbstractItemView* items = b1->view();
        const QModelIndex third = items->model()->index(2, 0);
        items->scrollTo(third);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(third).center());
        EXPECT_EQ(win.label("la1"), QStringLiteral("3")) << c.what;
        for (int r = 0; r < 6; ++r) EXPECT_TRUE(win.check(r)->isChecked()) << c.what << r;
        win.w->hide();
    }
}

// How much ink a cell shows in its left and its right half, painted four times its size.
std::pair<int, int> inkHalves(QLabel* cell) {
    QImage shown(cell->size() * 4, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.scale(4, 4);
    cell->render(&painter);
    painter.end();
    // The ink lies within the border; halves are taken of the ink's own extent.
    int left = shown.width(), right = -1;
    const auto inked = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 128; };
    const int border = 4 * 3;
    for (int x = border; x < shown.width() - border; ++x)
        for (int y = border; y < shown.height() - border; ++y)
            if (inked(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    std::pair<int, int> ink{0, 0};
    for (int x = left; x <= right; ++x)
        for (int y = border; y < shown.height() - border; ++y)
            if (inked(x, y)) (x < (left + right) / 2 ? ink.first : ink.second) += 1;
    return ink;
}

// The weak-skills cells read right to left like the printed list: the first, highest number at
// the right. A pupil weak in skills 1 and 38 shows "38" at the right, "1" at the left.
TEST(ParentNoticeWindow, WeakSkillsReadRightToLeft) {
    TestEnvironment env;
    env.addSkills(5, skillTexts(40));
    env.addPupils(5, 1, {pupil(1, allSkillsBut({0, 37}))});
    OwnedWindow win(5);
    chooseEntry(win.box("b1"), 0);
    chooseEntry(win.box("b2"), 39);
    win.chooseClass(1);
    win.w->show();
    ASSERT_EQ(win.skills(0)->text(), QStringLiteral("  38 ـــ 1"));
    const auto [left, right] = inkHalves(win.skills(0));
    EXPECT_GT(right, left * 3 / 2) << "ink left " << left << ", right " << right;
}

TEST(ParentNoticeWindow, AClassThatCannotBeReadIsToldAndNothingIsPrintedOfIt) {
    const QString readFailed = QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء");
    for (const char* op : {"fstat", "read"}) {
        SCOPED_TRACE(op);
        TestEnvironment env;
        addSixWeakPupils(env);
        OwnedWindow win(5);
        {
            melvarin::testing::InjectedFault fault(QStringLiteral("sf51.mdb"), op);
            win.chooseClass(1);
        }
        EXPECT_EQ(env.fake.messages, QStringList{readFailed});
        EXPECT_EQ(win.label("mg"), QStringLiteral("0"));
        EXPECT_EQ(win.shownNames(), QStringList());
        // Neither an empty list nor letters for a class no one could read.
        win.press("Command1");
        win.press("Command4");
        EXPECT_EQ(env.fake.messages, QStringList({readFailed, readFailed, readFailed}));
        EXPECT_TRUE(env.fake.printJobs.empty());

        win.chooseClass(1);
        EXPECT_EQ(win.label("mg"), QStringLiteral("6"));
        win.press("Command1");
        EXPECT_EQ(env.fake.printJobs.size(), 1u);
        EXPECT_EQ(env.fake.messages.size(), 3);
    }
}
