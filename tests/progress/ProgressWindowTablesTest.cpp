#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "ProgressFixtures.h"
#include "progress/ProgressWindows.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "support/TestWindowLogin.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

QStringList rows(const QWidget* w, const char* base, int k) {
    return melvarin::testing::rows(child<QListWidget>(w, arrayName(base, k)));
}

PupilRecord masteredIn(const QString& name, const QList<int>& skills) {
    PupilRecord p = TestEnvironment::pupil({name}, QStringLiteral("1"));
    for (int k : skills) p.setStat(k, Stat::Right, 1);
    return p;
}

// Every skill index a record holds but those of first..last.
QList<int> outside(int first, int last) {
    QList<int> skills = skillRange(0, 39);
    for (int k = first; k <= last; ++k) skills.removeAll(k);
    return skills;
}

}  // namespace

// Which skill indexes each mastery window counts, told by where pupils stand: one who mastered
// the whole range stands beside "mastered all", one who misses only its first or its last
// skill is listed with that skill's number, one who mastered everything but the range has
// mastered nothing.
TEST(ProgressWindowTables, EachMasteryWindowCountsItsRange) {
    struct Copy {
        const char* name;
        int grade;
        int first, last;  // the skill indexes counted
    };
    const Copy copies[] = {
        {"Form17", 5, 0, 16},  {"Form28", 6, 0, 16},  {"Form18", 4, 0, 17},
        {"Form22", 5, 17, 39}, {"Form20", 4, 18, 39},
    };
    for (const Copy& c : copies) {
        TestEnvironment env;
        env.addSkills(c.grade, skillTexts(40));
        QList<int> allButFirst = skillRange(c.first + 1, c.last);
        QList<int> allButLast = skillRange(c.first, c.last - 1);
        env.addPupils(c.grade, 2,
                      {masteredIn(QStringLiteral("الجميع"), skillRange(c.first, c.last)),
                       masteredIn(QStringLiteral("الا الاولى"), allButFirst),
                       masteredIn(QStringLiteral("الا الاخيرة"), allButLast),
                       masteredIn(QStringLiteral("خارج المدى"), outside(c.first, c.last))});
        auto w = makeClassMasteryWindow(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        chooseEntry(child<QComboBox>(w.get(), QStringLiteral("a1")), 1);

        EXPECT_EQ(rows(w.get(), "li", 3), QStringList{storedName(QStringLiteral("الجميع"))})
            << c.name;
        EXPECT_EQ(rows(w.get(), "li1", 3), QStringList{QStringLiteral("اتقن الجميع")}) << c.name;
        EXPECT_EQ(rows(w.get(), "li1", 2), QStringList({QStringLiteral("%1 ,").arg(c.first + 1),
                                                        QStringLiteral("%1 ,").arg(c.last + 1)}))
            << c.name;
        EXPECT_EQ(rows(w.get(), "li", 0), QStringList{storedName(QStringLiteral("خارج المدى"))})
            << c.name;
        EXPECT_TRUE(rows(w.get(), "li", 1).isEmpty()) << c.name;
    }
}

// The level and mastery windows that the buttons of each test window open.
TEST(ProgressWindowTables, EachTestWindowOpensItsProgressWindows) {
    struct TestWindow {
        const char* name;
        int grade;               // of the pupil logging in
        const char* halfButton;  // on the login window
        const char* resultsButton;
        const char* level;
        const char* mastery;
    };
    const TestWindow windows[] = {
        {"Form9", 5, "Command6", "Command13", "Form14", "Form17"},
        {"Form26", 6, "Command6", "Command13", "Form27", "Form28"},
        {"Form21", 5, "Command7", "Command15", "Form14", "Form22"},
    };
    for (const TestWindow& t : windows) {
        TestEnvironment env;
        for (int grade : {5, 6}) env.addSkills(grade, skillTexts(40));
        env.addPupils(t.grade, 1, {TestEnvironment::pupil({QStringLiteral("سعد")}, "1111")});
        logInToTestWindow(env, t.grade, 1, 0, QStringLiteral("1111"), QLatin1String(t.halfButton),
                          [&](SkillTestWindow* w) {
                              child<QPushButton>(w, QStringLiteral("Command11"))->click();
                              child<QPushButton>(w, QLatin1String(t.resultsButton))->click();
                          });
        EXPECT_EQ(env.fake.modalWindows, QStringList({QLatin1String(t.name), QLatin1String(t.level),
                                                      QLatin1String(t.mastery)}));
    }
}
