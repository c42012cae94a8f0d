#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "notices/NoticeWindows.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::chooseEntry;
using melvarin::testing::fullWording;
using melvarin::testing::TestEnvironment;

// Every control inside the window and no two visible controls on one another: neighbouring
// cells share at most their one-pixel border, as the grid is laid out. With MELVARIN_SHOTS set
// the window is saved for a person to look at.
TEST(ParentNoticeWindow, LayoutOfEachCopy) {
    for (int grade : {4, 5, 6}) {
        TestEnvironment env;
        QStringList skills;
        for (int n = 1; n <= 40; ++n)
            skills.append(n == 19 ? fullWording() : QStringLiteral("جمع الكسور %1").arg(n));
        env.addSkills(grade, skills);
        QList<PupilRecord> pupils;
        for (int n = 1; n <= 16; ++n)
            pupils.append(TestEnvironment::pupil({QStringLiteral("عبدالله"), QStringLiteral("محمد"),
                                                  QStringLiteral("ابراهيم"), QString::number(n)},
                                                 "1"));
        // The longest name a record holds: 40 characters.
        pupils[2].setText(0, QStringLiteral("عبدالرحمن محمد عبدالعزيز ابراهيم الشهري"));
        env.addPupils(grade, 1, pupils);
        auto w = makeParentNoticeWindow(grade);
        chooseEntry(w->findChild<QComboBox*>(QStringLiteral("b1")), 0);
        chooseEntry(w->findChild<QComboBox*>(QStringLiteral("b2")), 39);
        chooseEntry(w->findChild<QComboBox*>(QStringLiteral("a1")), 0);
        w->show();
        // One row deselected, so both states of the selection boxes are seen.
        w->findChild<QPushButton*>(QStringLiteral("cc_1"))->click();
        const QRect inside = w->rect();
        QList<QWidget*> controls;
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisible()) continue;
            EXPECT_TRUE(inside.contains(c->geometry())) << c->objectName().toStdString();
            controls.append(c);
        }
        for (int i = 0; i < controls.size(); ++i) {
            for (int j = i + 1; j < controls.size(); ++j) {
                const QRect both = controls[i]->geometry() & controls[j]->geometry();
                EXPECT_TRUE(both.isEmpty() || both.width() <= 1 || both.height() <= 1)
                    << controls[i]->objectName().toStdString() << " / "
                    << controls[j]->objectName().toStdString();
            }
        }
        // Every name and every weak-skills text shows whole: the longest name a record holds,
        // all forty skills unmastered.
        for (int r = 0; r < 14; ++r) {
            for (const char* cell : {"l1_%1", "l2_%1"}) {
                const auto* label = w->findChild<QLabel*>(QString::fromLatin1(cell).arg(r));
                EXPECT_TRUE(melvarin::testing::showsWholeText(label)) << cell << r;
            }
        }
        melvarin::testing::keepScreenshot(w.get(), QStringLiteral("%1.png").arg(w->objectName()));
        w->hide();
    }
}
