/*
 * Builds pupil-level windows over a fake data environment and checks what they show: the pupil's
 * name, the wording, right and wrong counts and tick or cross mark of each of 40 skill cells, the
 * record scroll bar's position, the layout and the read-failure message. The helpers seed a skills
 * catalog and a class through TestEnvironment, then openAsTestWindow passes grade, class and
 * record to makePupilLevelWindow. markOf tells a cell's mark by comparing its picture with the
 * pictures held by the hidden s1 and k1 widgets, so the tests never depend on picture files. Each
 * test seeds its data before opening a window, because the fault test shows the class being read
 * while the window is made.
 */
#include <gtest/gtest.h>

#include <QScrollBar>

#include "ProgressFixtures.h"
#include "platform/Platform.h"
#include "progress/ProgressWindows.h"
#include "support/FaultInjection.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// The two marks markOf reports; an empty QString stands for a cell whose picture is null.
const QString kTick = QStringLiteral("tick");
const QString kCross = QStringLiteral("cross");

// The mark a cell shows, told by the picture it holds.
QString markOf(const QWidget* w, int cell) {
    // A null image means the cell holds no picture, which the tests read as no mark.
    const QImage shown = child(w, arrayName("p", cell))->pixmap().toImage();
    if (shown.isNull()) return QString();
    // Compared pixel for pixel with s1's picture first and then k1's. A picture that matches
    // neither yields a third string, so an unexpected picture fails the checks instead of passing
    // as a tick, a cross or no mark.
    if (shown == child(w, QStringLiteral("s1"))->pixmap().toImage()) return kTick;
    if (shown == child(w, QStringLiteral("k1"))->pixmap().toImage()) return kCross;
    return QStringLiteral("another picture");
}

// One skill's counts for pupilWith: the skill index, then the number of right and wrong answers to
// store.
struct Answers {
    int skill, right, wrong;
};

// Counts are stored with setStat in list order, so a skill listed twice keeps its last counts;
// skills not listed are left as the new record has them.
PupilRecord pupilWith(const QString& name, const QList<Answers>& answers) {
    PupilRecord p = TestEnvironment::pupil({name}, "p");
    for (const Answers& a : answers) {
        p.setStat(a.skill, Stat::Right, a.right);
        p.setStat(a.skill, Stat::Wrong, a.wrong);
    }
    return p;
}

// A class of n pupils "pupil 1" .. "pupil n"; pupil n answered skill index n % 40 right.
void addClass(TestEnvironment& env, int grade, int cls, int n) {
    // The pupils are added in one call, so pupil r lands at record r. Pupil 17 answered skill 17
    // right once, and pupil 40 answered skill 0.
    QList<PupilRecord> pupils;
    for (int r = 1; r <= n; ++r)
        pupils.append(pupilWith(QStringLiteral("pupil %1").arg(r), {{r % 40, 1, 0}}));
    env.addPupils(grade, cls, pupils);
}

// The record is handed over both as text and as a number, while grade and class go as text only.
std::unique_ptr<QDialog> openAsTestWindow(const QString& name, int grade, int cls, int record) {
    return makePupilLevelWindow(name, QString::number(grade), QString::number(cls),
                                QString::number(record), record);
}

}  // namespace

// Sixteen numbered pupils come first, so the named pupil added after them sits at record 17. The
// catalog holds only 29 wordings, which leaves cells 29 to 39 without text.
TEST(PupilLevelWindow, ShowsTheHandedOverPupilsGrid) {
    TestEnvironment env;
    env.addSkills(5, skillTexts(29));
    addClass(env, 5, 2, 16);
    env.addPupils(
        5, 2,
        {pupilWith(QStringLiteral("سارة أحمد"), {{0, 3, 2}, {1, 0, 4}, {28, 5, 0}, {39, 0, 1}})});

    auto w = openAsTestWindow(QStringLiteral("Form14"), 5, 2, 17);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("Form14"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form13"));
    EXPECT_EQ(child<QScrollBar>(w.get(), QStringLiteral("v"))->value(), 17);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("l1")), storedName(QStringLiteral("سارة أحمد")));
    // PlainText makes any markup in a stored name show as characters.
    EXPECT_EQ(child(w.get(), QStringLiteral("l1"))->textFormat(), Qt::PlainText);

    struct Cell {
        int index;
        QString text, right, wrong, mark;
    };
    // storedSkillText(n) counts from 1, so cell i holds storedSkillText(i + 1), and past the 29
    // wordings a cell's text is empty.
    const Cell cells[] = {
        {0, storedSkillText(1), "3", "2", kTick},      // right and wrong: the tick wins
        {1, storedSkillText(2), "0", "4", kCross},     // wrong answers only
        {2, storedSkillText(3), "0", "0", QString()},  // never answered
        {28, storedSkillText(29), "5", "0", kTick},    // the last skill the catalog has
        {29, QString(), "0", "0", QString()},          // past the catalog's end
        {39, QString(), "0", "1", kCross},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(labelText(w.get(), arrayName("m", c.index)), c.text) << c.index;
        EXPECT_EQ(labelText(w.get(), arrayName("aa1", c.index)), c.right) << c.index;
        EXPECT_EQ(labelText(w.get(), arrayName("ab1", c.index)), c.wrong) << c.index;
        EXPECT_EQ(markOf(w.get(), c.index), c.mark) << c.index;
    }
}

TEST(PupilLevelWindow, OpensOnTheRecordNumberItIsHanded) {
    struct Row {
        const char* name;
        int classSize;
        int handed;
        int shown;
        // Whether a class is expected to be loaded; only the record-0 row sets this to false.
        bool loaded = true;
    };
    const Row rows[] = {
        {"the first pupil, through the class load alone", 20, 1, 1},
        {"a pupil further down", 20, 17, 17},
        {"the fifty-first pupil sees their own results", 53, 51, 51},
        {"a record number past the class's end shows an empty slot", 3, 9, 9},
        // The record number's label starts at "0": handing over 0 changes nothing, so no
        // class is loaded and no pupil shown.
        {"record number 0 shows no pupil", 20, 0, 1, false},
        {"a record number past the bar's end stops at its end", 53, 60, 51},
    };
    // Each row gets a fresh environment with 40 skills and a class of classSize numbered pupils.
    for (const Row& row : rows) {
        TestEnvironment env;
        env.addSkills(6, skillTexts(40));
        addClass(env, 6, 1, row.classSize);
        auto w = openAsTestWindow(QStringLiteral("Form27"), 6, 1, row.handed);
        ASSERT_NE(w, nullptr) << row.name;
        EXPECT_EQ(child<QScrollBar>(w.get(), QStringLiteral("v"))->value(), row.shown) << row.name;
        // A pupil is shown only when the class loaded and the shown record lies inside the class.
        // For 3 pupils handed record 9, the bar reads 9 while the name and all marks stay empty.
        const bool inClass = row.loaded && row.shown <= row.classSize;
        EXPECT_EQ(labelText(w.get(), QStringLiteral("l1")),
                  inClass ? storedName(QStringLiteral("pupil %1").arg(row.shown)) : QString())
            << row.name;
        // Pupil r's only tick is in cell r % 40, so the 51st pupil's tick is in cell 11; every
        // other cell, and every cell of an empty slot, has no mark.
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(markOf(w.get(), i), inClass && i == row.shown % 40 ? kTick : QString())
                << row.name << " cell " << i;
    }
}

TEST(PupilLevelWindow, SteppingToAnotherPupilRedrawsEveryCell) {
    TestEnvironment env;
    QList<Answers> everything;
    // Every skill gets one wrong answer, and skill k gets k % 2 right answers, so odd cells show a
    // tick and even cells a cross.
    for (int k = 0; k < 40; ++k) everything.append({k, k % 2, 1});
    env.addPupils(4, 3,
                  {pupilWith(QStringLiteral("a"), everything), pupilWith(QStringLiteral("b"), {})});

    auto w = openAsTestWindow(QStringLiteral("Form13"), 4, 3, 1);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(markOf(w.get(), i), i % 2 ? kTick : kCross) << i;

    auto* bar = child<QScrollBar>(w.get(), QStringLiteral("v"));
    // One single step moves the bar from 1 to 2. Pupil b has no answers, so every mark must clear
    // and every count must read "0", not keep pupil a's values.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("l1")), storedName(QStringLiteral("b")));
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(markOf(w.get(), i), QString()) << i;
        EXPECT_EQ(labelText(w.get(), arrayName("aa1", i)), QStringLiteral("0")) << i;
        EXPECT_EQ(labelText(w.get(), arrayName("ab1", i)), QStringLiteral("0")) << i;
    }
}

TEST(PupilLevelWindow, EachCopyReadsItsOwnCatalogsFirstFortySkills) {
    struct Row {
        const char* copy;
        int catalogGrade;
    };
    const Row rows[] = {{"Form14", 5}, {"Form13", 4}, {"Form27", 6}, {"Form34", 2}, {"Form38", 3}};
    for (const Row& row : rows) {
        TestEnvironment env;
        // Every grade first gets 45 identical wordings, so a cell filled from the wrong grade's
        // catalog would show that wording instead of a numbered one.
        for (int g : {2, 3, 4, 5, 6}) env.addSkills(g, QStringList(45, QStringLiteral("غير هذه")));
        // Overwrite the copy's own catalog with numbered wordings, 45 of them.
        env.writeFileBytes(DataFiles::catalogFileName(row.catalogGrade), {});
        env.addSkills(row.catalogGrade, skillTexts(45));
        auto w = openAsTestWindow(QString::fromLatin1(row.copy), row.catalogGrade, 1, 1);
        ASSERT_NE(w, nullptr) << row.copy;
        EXPECT_EQ(labelText(w.get(), arrayName("m", 0)), storedSkillText(1)) << row.copy;
        EXPECT_EQ(labelText(w.get(), arrayName("m", 39)), storedSkillText(40)) << row.copy;
        // Only 40 wording cells exist. Cell m40 is not created at all, even though the catalog
        // holds 45 wordings.
        EXPECT_EQ(w->findChild<QLabel*>(arrayName("m", 40)), nullptr) << row.copy;
    }
    // A name outside the five level copies gives no window.
    EXPECT_EQ(makePupilLevelWindow(QStringLiteral("Form17"), "5", "1", "1", 1), nullptr);
}

TEST(PupilLevelWindow, AGradeOrClassBelowOneShowsNothing) {
    TestEnvironment env;
    env.addSkills(5, skillTexts(3));
    addClass(env, 5, 1, 3);
    // With class "0" no pupil is loaded: the name, counts and marks are empty strings, not "0".
    // The grade's catalog still fills in the wordings.
    auto w = makePupilLevelWindow(QStringLiteral("Form14"), "5", "0", "2", 2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("l1")), QString());
    EXPECT_EQ(labelText(w.get(), arrayName("aa1", 2)), QString());
    EXPECT_EQ(markOf(w.get(), 2), QString());
    EXPECT_EQ(labelText(w.get(), arrayName("m", 2)), storedSkillText(3));
}

TEST(PupilLevelWindow, OpenedFromATestWindowLooksAsLaidOut) {
    TestEnvironment env;
    env.addSkills(
        5, {fullWording(), QStringLiteral("تقريب الأعداد"), QStringLiteral("<b>جمع</b> الكسور")});
    env.addSkills(5, skillTexts(30).mid(3));
    env.addPupils(5, 1,
                  {pupilWith(QStringLiteral("عبدالله <i>محمد</i> الزهراني"),
                             {{0, 3, 2}, {1, 0, 4}, {2, 7, 0}})});

    auto w = openAsTestWindow(QStringLiteral("Form14"), 5, 1, 1);
    ASSERT_NE(w, nullptr);
    // The queued callback runs when showModal shows the window, so the screenshot captures it
    // while it is on screen.
    env.fake.queueModal(
        [](QDialog* shown) { keepScreenshot(shown, QStringLiteral("Form14.png")); });
    platform().showModal(w.get());
    EXPECT_EQ(env.fake.modalWindows, QStringList{QStringLiteral("Form14")});
    EXPECT_EQ(w->size(), QSize(twips(13215), twips(9195)));
    // The geometry is written in twips. Cell m0 sits at the top right and m39 at the bottom left,
    // so the cells run from right to left.
    EXPECT_EQ(child(w.get(), arrayName("m", 0))->geometry(), twipsRect(11880, 1200, 1335, 975));
    // The whole-text check is meaningful only if the first wording is the full 100 characters.
    ASSERT_EQ(fullWording().size(), 100);
    EXPECT_TRUE(showsWholeText(child(w.get(), arrayName("m", 0))));
    EXPECT_EQ(child(w.get(), arrayName("m", 39))->geometry(), twipsRect(0, 7440, 1335, 975));
    EXPECT_EQ(child(w.get(), arrayName("p", 10))->geometry(),
              twipsRect(11880 + 480, 3240 + 1080, 360, 360));
    // These helper widgets exist but are never shown, including s1 and k1, whose pictures markOf
    // compares against.
    for (const char* hidden : {"c", "c1", "cm", "s1", "k1", "pp"})
        EXPECT_FALSE(child(w.get(), QLatin1String(hidden))->isVisibleTo(w.get())) << hidden;
}

TEST(PupilLevelWindow, AClassThatCannotBeReadIsTold) {
    // The same fault is injected into each of the two file operations in turn.
    for (const char* op : {"fstat", "read"}) {
        SCOPED_TRACE(op);
        TestEnvironment env;
        env.addSkills(5, skillTexts(3));
        addClass(env, 5, 1, 3);
        std::unique_ptr<QDialog> w;
        {
            InjectedFault fault(QStringLiteral("sf51.mdb"), op);
            w = openAsTestWindow(QStringLiteral("Form14"), 5, 1, 2);
        }
        ASSERT_NE(w, nullptr);
        // Exactly one message is expected, and the name stays empty because no pupil could be
        // read.
        EXPECT_EQ(env.fake.messages,
                  QStringList{QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء")});
        EXPECT_EQ(labelText(w.get(), QStringLiteral("l1")), QString());
    }
}
