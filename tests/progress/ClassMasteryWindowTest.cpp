/*
 * Tests for the class mastery window in each of its copies, built in a fake environment filled
 * with skills and pupils. Choosing a class in the "a1" combo box sorts the class's pupils into
 * four lists by how many skills they have mastered. Each list has a companion list beside it,
 * holding a remark or the missed skill numbers. Clicking a pupil colours the eighteen skill labels
 * and may open that pupil's companion list as a pop-up. The tests also check the laid-out geometry
 * in twips, the footers, the way the paired lists scroll together, and a read fault. The helpers
 * find children by array name, click rows and measure whether a row's text fits.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextLayout>

#include "ProgressFixtures.h"
#include "platform/Platform.h"
#include "progress/ProgressWindows.h"
#include "support/FaultInjection.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

const QColor kBlue(0, 0, 192);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// Reads the Window role of label i's palette, which the tests compare with the three colours
// above: blue where nothing is known, green for mastered, red for only wrong.
QColor labelColour(const QWidget* w, int i) {
    return child(w, arrayName("ml", i))->palette().color(QPalette::Window);
}

QListWidget* list(const QWidget* w, const char* base, int k) {
    return child<QListWidget>(w, arrayName(base, k));
}

void clickRow(QListWidget* l, int row) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

void moveMouseOver(QWidget* area) {
    const QPoint at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
}

// Each listed skill index gets one right answer, or two wrong ones. A skill in both lists counts
// as right in the colours, as the pupil with skill 0 in both shows.
PupilRecord pupil(const QString& name, const QList<int>& right, const QList<int>& wrong = {}) {
    PupilRecord p = TestEnvironment::pupil({name}, "p");
    for (int k : right) p.setStat(k, Stat::Right, 1);
    for (int k : wrong) p.setStat(k, Stat::Wrong, 2);
    return p;
}

// Whether a row of a list shows its whole text, within the margins its items are drawn with.
bool showsWholeRow(const QListWidget* l, int row) {
    // The row fits only if its text advance plus this margin on both sides is no wider than the
    // item. For example, a 100-pixel text with a margin of 3 needs an item at least 106 wide.
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    return QFontMetrics(l->font()).horizontalAdvance(l->item(row)->text()) + 2 * margin <=
           l->visualItemRect(l->item(row)).width();
}

// Whether a row wrapped onto further lines shows its whole text within its own height, and
// stands within the list's view, where it can be seen.
bool showsWholeWrappedRow(const QListWidget* l, int row) {
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    const QRect item = l->visualItemRect(l->item(row));
    // The text is wrapped at the item's width less the margins, with a 10000-high box, so the
    // height measured is the text's own and is never clipped by the box.
    const QRect text = QFontMetrics(l->font()).boundingRect(
        QRect(0, 0, item.width() - 2 * margin, 10000), Qt::TextWordWrap, l->item(row)->text());
    const bool whole = text.width() <= item.width() - 2 * margin &&
                       text.height() <= item.height() && item.left() >= 0 &&
                       item.right() < l->viewport()->width();
    // The geometry is logged on failure, so a failing row can be diagnosed from the test output.
    if (!whole)
        qWarning() << "row" << row << "item" << item << "text" << text << "viewport"
                   << l->viewport()->rect();
    return whole;
}

int rowTop(const QListWidget* l, int row) {
    // Maps to window coordinates so that rows of two different lists can be compared for standing
    // level.
    return l->viewport()->mapTo(l->window(), l->visualItemRect(l->item(row)).topLeft()).y();
}

// A grade-5 class with a pupil in every list; the fifth has wrong answers only.
void addGrade5Class(TestEnvironment& env, const QStringList& skills = skillTexts(40)) {
    // With skillRange inclusive, the five pupils fall into list 0 (none mastered, and wrong
    // answers only), list 1 (one skill), list 2 (nine skills, 0 to 8) and list 3 (all seventeen, 0
    // to 16).
    env.addSkills(5, skills);
    env.addPupils(5, 1,
                  {pupil(QStringLiteral("لا شيء"), {}), pupil(QStringLiteral("واحدة"), {0}, {0, 1}),
                   pupil(QStringLiteral("تسع"), skillRange(0, 8)),
                   pupil(QStringLiteral("الجميع"), skillRange(0, 16)),
                   pupil(QStringLiteral("أخطاء"), {}, skillRange(0, 5))});
}

}  // namespace

TEST(ClassMasteryWindow, EachCopyStartsFromItsDesign) {
    struct Row {
        const char* copy;
        int grade;
        int firstRecord;  // catalog record in the first label
        int lastRecord;   // in the eighteenth label; 0 for none
        QPoint place;     // twips; (-1, -1) where the system places it
    };
    // Form17 and Form28 are placed by the system and leave the eighteenth label empty. The other
    // copies start at a later catalog record and have a fixed position.
    const Row rows[] = {
        {"Form17", 5, 1, 0, {-1, -1}},      {"Form28", 6, 1, 0, {-1, -1}},
        {"Form18", 4, 1, 18, {390, 945}},   {"Form22", 5, 18, 35, {555, 1020}},
        {"Form20", 4, 19, 36, {555, 1185}},
    };
    for (const Row& row : rows) {
        TestEnvironment env;
        env.addSkills(row.grade, skillTexts(40));
        auto w = makeClassMasteryWindow(QString::fromLatin1(row.copy));
        ASSERT_NE(w, nullptr) << row.copy;
        EXPECT_EQ(w->objectName(), QLatin1String(row.copy));
        // Every copy keeps the same window title, whatever its object name.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Form17"));
        auto* grade = child<QComboBox>(w.get(), QStringLiteral("a"));
        EXPECT_EQ(grade->currentText(), QString::number(row.grade)) << row.copy;
        EXPECT_FALSE(grade->isEnabled()) << row.copy;
        auto* cls = child<QComboBox>(w.get(), QStringLiteral("a1"));
        EXPECT_EQ(cls->count(), 6) << row.copy;
        EXPECT_EQ(cls->currentIndex(), -1) << row.copy;
        EXPECT_EQ(labelText(w.get(), arrayName("ml", 0)), storedSkillText(row.firstRecord))
            << row.copy;
        EXPECT_EQ(labelText(w.get(), arrayName("ml", 17)),
                  row.lastRecord ? storedSkillText(row.lastRecord) : QString())
            << row.copy;
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(labelColour(w.get(), i), kBlue) << row.copy << " label " << i;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(list(w.get(), "li", k)->count(), 0) << row.copy;
            // At the start only companion lists 0 and 3 are shown; 1 and 2 stay hidden until a
            // pupil is clicked.
            EXPECT_EQ(list(w.get(), "li1", k)->isVisibleTo(w.get()), k == 0 || k == 3) << row.copy;
        }
        if (row.place.x() >= 0) {
            EXPECT_EQ(w->pos(), QPoint(twips(row.place.x()), twips(row.place.y()))) << row.copy;
        }
    }
    // A copy name outside the five gives no window.
    EXPECT_EQ(makeClassMasteryWindow(QStringLiteral("Form14")), nullptr);
}

TEST(ClassMasteryWindow, ChoosingAClassListsItsPupilsByLevel) {
    TestEnvironment env;
    addGrade5Class(env);
    auto w = makeClassMasteryWindow(QStringLiteral("Form17"));
    chooseEntry(child<QComboBox>(w.get(), QStringLiteral("a1")), 0);

    struct Expected {
        QStringList names, beside;
    };
    // A pupil with only skill 1 mastered expects numbersDown(17, 2), and one with skills 1 to 9
    // expects numbersDown(17, 10). The lower number is one past the last mastered skill.
    const Expected lists[] = {
        {{storedName(QStringLiteral("لا شيء")), storedName(QStringLiteral("أخطاء"))},
         {QStringLiteral("لم يتقن ولامهاره"), QStringLiteral("لم يتقن ولامهاره")}},
        {{storedName(QStringLiteral("واحدة"))}, {numbersDown(17, 2)}},
        {{storedName(QStringLiteral("تسع"))}, {numbersDown(17, 10)}},
        {{storedName(QStringLiteral("الجميع"))}, {QStringLiteral("اتقن الجميع")}},
    };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rows(list(w.get(), "li", k)), lists[k].names) << k;
        EXPECT_EQ(rows(list(w.get(), "li1", k)), lists[k].beside) << k;
    }
}

TEST(ClassMasteryWindow, AClickColoursTheSkillsAndOpensThePopUp) {
    TestEnvironment env;
    addGrade5Class(env);
    env.addPupils(5, 2, {pupil(QStringLiteral("آخر"), {3}), pupil(QStringLiteral("ثان"), {4})});
    auto w = makeClassMasteryWindow(QStringLiteral("Form17"));
    w->show();
    auto* cls = child<QComboBox>(w.get(), QStringLiteral("a1"));
    chooseEntry(cls, 0);
    QListWidget* popUp1 = list(w.get(), "li1", 1);
    QListWidget* popUp2 = list(w.get(), "li1", 2);

    clickRow(list(w.get(), "li", 1), 0);
    EXPECT_TRUE(popUp1->isVisible());
    EXPECT_EQ(popUp1->currentRow(), 0);
    EXPECT_FALSE(popUp2->isVisible());
    // The pupil in list 1 has skill 0 right, skill 1 only wrong, and skill 2 untouched.
    const QColor onePupil[] = {kGreen, kRed, kBlue};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(labelColour(w.get(), i), onePupil[i]) << i;
    EXPECT_EQ(labelColour(w.get(), 17), kBlue);

    // A pupil with no skill mastered: colours, no pop-up, the open one left as it is.
    clickRow(list(w.get(), "li", 0), 1);
    // The wrong-only pupil has skills 0 to 5 wrong, so labels 0 to 5 turn red and the rest go back
    // to blue.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(labelColour(w.get(), i), i <= 5 ? kRed : kBlue) << i;
    EXPECT_TRUE(popUp1->isVisible());

    // The top list changes nothing.
    clickRow(list(w.get(), "li", 3), 0);
    EXPECT_EQ(labelColour(w.get(), 0), kRed);

    clickRow(list(w.get(), "li", 2), 0);
    EXPECT_TRUE(popUp2->isVisible());
    EXPECT_TRUE(popUp1->isVisible());
    for (int i = 0; i < 18; ++i) EXPECT_EQ(labelColour(w.get(), i), i <= 8 ? kGreen : kBlue) << i;

    // Another class: the pop-ups stay open with its rows, the colours stay until the next click.
    chooseEntry(cls, 1);
    EXPECT_TRUE(popUp1->isVisible());
    // Class 2's two pupils have mastered only skill index 3 or 4, that is number 4 or 5. Their
    // rows list 17 down to one past that number, then the lower numbers they missed. Neither pupil
    // belongs in list 2, so the second pop-up empties.
    EXPECT_EQ(rows(popUp1), QStringList({numbersDown(17, 5) + QStringLiteral("3 ,2 ,1 ,"),
                                         numbersDown(17, 6) + QStringLiteral("4 ,3 ,2 ,1 ,")}));
    EXPECT_EQ(rows(popUp2), QStringList());
    EXPECT_EQ(labelColour(w.get(), 0), kGreen);

    // The mouse over the strip round a list hides that list's pop-up only.
    auto* strip = child<QWidget>(w.get(), QStringLiteral("Ima"));
    // This point lies on the strip itself, clear of any list, so the move reaches the strip's own
    // handler.
    const QPoint freeStrip(twips(11150), twips(5000));
    EXPECT_EQ(w->childAt(freeStrip), strip);
    moveMouseOver(strip);
    EXPECT_FALSE(popUp1->isVisible());
    EXPECT_TRUE(popUp2->isVisible());
    moveMouseOver(child<QWidget>(w.get(), QStringLiteral("Ima1")));
    EXPECT_FALSE(popUp2->isVisible());
}

TEST(ClassMasteryWindow, SecondHalfCopiesCountAndColourFromTheirFirstSkill) {
    TestEnvironment env;
    env.addSkills(5, skillTexts(35));
    env.addPupils(5, 3,
                  {pupil(QStringLiteral("ب"), skillRange(17, 28), {30}),
                   pupil(QStringLiteral("ج"), skillRange(17, 34))});
    auto w = makeClassMasteryWindow(QStringLiteral("Form22"));
    w->show();
    // Class 3 is entry 2 of the combo box.
    chooseEntry(child<QComboBox>(w.get(), QStringLiteral("a1")), 2);
    // Eighteen of the twenty-three skills counted: not all, so the missing five are named.
    EXPECT_EQ(rows(list(w.get(), "li", 2)),
              QStringList({storedName(QStringLiteral("ب")), storedName(QStringLiteral("ج"))}));
    EXPECT_EQ(rows(list(w.get(), "li1", 2)),
              QStringList({numbersDown(40, 30), numbersDown(40, 36)}));
    EXPECT_TRUE(rows(list(w.get(), "li", 3)).isEmpty());

    clickRow(list(w.get(), "li", 2), 0);
    // Form22 counts from skill index 17. Pupil ب's mastered 17 to 28 land on labels 0 to 11, and
    // the wrong-only 30 lands on label 13.
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(labelColour(w.get(), i), i <= 11 ? kGreen : i == 13 ? kRed : kBlue) << i;
}

TEST(ClassMasteryWindow, AnEmptyClassGivesEmptyLists) {
    TestEnvironment env;
    env.addSkills(6, skillTexts(17));
    auto w = makeClassMasteryWindow(QStringLiteral("Form28"));
    chooseEntry(child<QComboBox>(w.get(), QStringLiteral("a1")), 5);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(list(w.get(), "li", k)->count(), 0) << k;
    // With only seventeen skills in grade 6, label 16 still shows record 17.
    EXPECT_EQ(labelText(w.get(), arrayName("ml", 16)), storedSkillText(17));
}

TEST(ClassMasteryWindow, OpenedFromATestWindowLooksAsLaidOut) {
    TestEnvironment env;
    addGrade5Class(env, QStringList{fullWording()} + skillTexts(40).mid(1));
    env.addPupils(5, 1, {pupil(QStringLiteral("<b>فاطمة</b> علي"), skillRange(0, 3))});
    auto w = makeClassMasteryWindow(QStringLiteral("Form17"));
    ASSERT_NE(w, nullptr);
    // The queued callback runs while the window is shown modally, so the layout checks inside it
    // see the window as actually displayed.
    env.fake.queueModal([](QDialog* shown) {
        chooseEntry(child<QComboBox>(shown, QStringLiteral("a1")), 0);
        clickRow(list(shown, "li", 1), 1);
        clickRow(list(shown, "li", 2), 0);
        keepScreenshot(shown, QStringLiteral("Form17.png"));

        // The first skill is given the full wording, so label 0 is checked against the longest
        // text.
        EXPECT_TRUE(showsWholeText(child(shown, arrayName("ml", 0))));
        for (int k = 0; k < 4; ++k) {
            const QListWidget* pupils = list(shown, "li", k);
            const QListWidget* beside = list(shown, "li1", k);
            // A pupil list is a single column: nothing to scroll sideways to.
            EXPECT_FALSE(pupils->horizontalScrollBar()->isVisible()) << k;
            ASSERT_EQ(pupils->count(), beside->count()) << k;
            for (int r = 0; r < beside->count(); ++r) {
                // The remark or the missed numbers stand level with the pupil's name, and a
                // first half-year's numbers fit a column.
                EXPECT_EQ(rowTop(pupils, r), rowTop(beside, r)) << k << " row " << r;
                EXPECT_TRUE(showsWholeRow(beside, r)) << k << " row " << r;
            }
        }
    });
    platform().showModal(w.get());
    EXPECT_EQ(env.fake.modalWindows, QStringList{QStringLiteral("Form17")});
    // These sizes are checked after the modal has closed, against the twip layout converted to
    // pixels.
    EXPECT_EQ(w->size(), QSize(twips(14955), twips(8745)));
    EXPECT_EQ(child(w.get(), arrayName("ml", 0))->geometry(), twipsRect(12360, 600, 2535, 615));
    EXPECT_EQ(child(w.get(), arrayName("ml", 17))->geometry(), twipsRect(0, 1800, 2295, 615));
    EXPECT_EQ(list(w.get(), "li", 3)->geometry(), twipsRect(1200, 3360, 2415, 4545));
    EXPECT_EQ(list(w.get(), "li1", 1)->geometry(), twipsRect(4680, 3360, 3975, 4545));
    EXPECT_EQ(labelText(w.get(), arrayName("la", 2)), QStringLiteral("9-10-11-12-13-14-15-16"));
}

TEST(ClassMasteryWindow, APopUpRowShowsEveryMissedSkillOfASecondHalf) {
    // The worst rows: one skill mastered of the twenty-three that Form22 counts, and of the
    // twenty-two of Form20. Further pupils fill more than a column of rows.
    struct Copy {
        const char* name;
        int grade;
        int first;  // the first skill index counted; the range ends at index 39
    };
    for (const Copy& c : {Copy{"Form22", 5, 17}, Copy{"Form20", 4, 18}}) {
        TestEnvironment env;
        env.addSkills(c.grade, skillTexts(40));
        QList<PupilRecord> pupils;
        for (int n = 0; n < 30; ++n)
            pupils.append(pupil(QStringLiteral("طالب %1").arg(n + 1), {c.first + n % 8}));
        env.addPupils(c.grade, 1, pupils);
        auto w = makeClassMasteryWindow(QLatin1String(c.name));
        w->show();
        chooseEntry(child<QComboBox>(w.get(), QStringLiteral("a1")), 0);
        QListWidget* popUp = list(w.get(), "li1", 1);
        ASSERT_EQ(popUp->count(), 30) << c.name;
        // The first pupil misses every counted skill but the first: 22 or 21 numbers.
        EXPECT_EQ(popUp->item(0)->text(), numbersDown(40, c.first + 2)) << c.name;
        const int height = popUp->visualItemRect(popUp->item(0)).height();
        for (int r : {0, 8, 29}) {
            clickRow(list(w.get(), "li", 1), r);
            ASSERT_TRUE(popUp->isVisible()) << c.name;
            QCoreApplication::processEvents();
            EXPECT_TRUE(showsWholeWrappedRow(popUp, r)) << c.name << " row " << r;
            // Every row keeps the first row's height, so the longest wrapped text must fit within
            // the same height.
            EXPECT_EQ(popUp->visualItemRect(popUp->item(r)).height(), height)
                << c.name << " row " << r;
        }
        clickRow(list(w.get(), "li", 1), 0);
        keepScreenshot(w.get(), QLatin1String(c.name) + QStringLiteral("-worst-row.png"));
    }
}

TEST(ClassMasteryWindow, FootersNameTheCountsOfTheCopysRange) {
    TestEnvironment env;
    env.addSkills(5, skillTexts(40));
    auto w = makeClassMasteryWindow(QStringLiteral("Form22"));
    w->show();
    const char* footers[] = {"0", "1-2-3-4-5-6-7-8", "9-10-11-12-13-14-15-16-17-18-19-20-21-22",
                             "23"};
    for (int k = 0; k < 4; ++k) {
        const QLabel* footer = child(w.get(), arrayName("la", k));
        // A long footer may break its line after a "-": the break itself shows nothing.
        QString shown = footer->text();
        // The zero-width spaces are removed only from the copy being compared; the layout below
        // uses the label's own text.
        EXPECT_EQ(shown.remove(QChar(0x200B)), QLatin1String(footers[k])) << k;
        EXPECT_TRUE(showsWholeText(footer)) << k;
        // No line of it is wider than the label.
        QTextLayout layout(footer->text(), footer->font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(footer->contentsRect().width());
            EXPECT_LE(line.naturalTextWidth(), footer->contentsRect().width()) << k;
        }
        layout.endLayout();
    }
    keepScreenshot(w.get(), QStringLiteral("Form22-footers.png"));
}

TEST(ClassMasteryWindow, EveryFooterStandsWholeInsideTheWindow) {
    TestEnvironment env;
    // No skills or pupils are added; only the footers' geometry is at stake.
    for (const char* name : {"Form17", "Form28", "Form18", "Form22", "Form20"}) {
        SCOPED_TRACE(name);
        auto w = makeClassMasteryWindow(QLatin1String(name));
        w->show();
        for (const char* base : {"la", "la1"}) {
            for (int k = 0; k < 4; ++k) {
                const QLabel* footer = child(w.get(), arrayName(base, k));
                // Its border on all four sides lies within the window's client area.
                EXPECT_TRUE(w->rect().contains(footer->geometry())) << base << k;
                EXPECT_TRUE(showsWholeText(footer)) << base << k;
            }
        }
        keepScreenshot(w.get(), QLatin1String(name) + QStringLiteral("-footers.png"));
    }
}

TEST(ClassMasteryWindow, RemarksOfAFullClassScrollWithTheNames) {
    // Classes of 51 pupils: in class 1 none has mastered a skill, in class 2 all have mastered
    // every one, in class 3 every second pupil has.
    TestEnvironment env;
    env.addSkills(5, skillTexts(40));
    for (int cls = 1; cls <= 3; ++cls) {
        QList<PupilRecord> pupils;
        for (int n = 0; n < 51; ++n) {
            // In class 3 the odd-numbered pupils have mastered all seventeen skills.
            const bool all = cls == 2 || (cls == 3 && n % 2);
            pupils.append(pupil(QStringLiteral("طالب رقم %1").arg(n + 1),
                                all ? skillRange(0, 16) : QList<int>{}));
        }
        env.addPupils(5, cls, pupils);
    }
    auto w = makeClassMasteryWindow(QStringLiteral("Form17"));
    w->show();
    auto* cls = child<QComboBox>(w.get(), QStringLiteral("a1"));
    // Class 3 is chosen only for the screenshot; the checks below use classes 1 and 2.
    chooseEntry(cls, 2);
    QCoreApplication::processEvents();
    keepScreenshot(w.get(), QStringLiteral("Form17-51-pupils.png"));

    for (int k : {0, 3}) {
        // List 0 is checked with class 1, where nobody has mastered anything, and list 3 with
        // class 2, where everybody has mastered everything.
        chooseEntry(cls, k == 0 ? 0 : 1);
        QCoreApplication::processEvents();
        QListWidget* names = list(w.get(), "li", k);
        QListWidget* remarks = list(w.get(), "li1", k);
        ASSERT_EQ(names->count(), 51);
        ASSERT_EQ(remarks->count(), names->count());
        ASSERT_TRUE(names->verticalScrollBar()->isVisible()) << k;
        // The remarks list hides its own scroll bar, yet it must still follow the names list.
        EXPECT_FALSE(remarks->verticalScrollBar()->isVisible()) << k;
        const auto inStep = [&](int row) {
            EXPECT_EQ(rowTop(names, row), rowTop(remarks, row)) << k << " row " << row;
            EXPECT_TRUE(showsWholeRow(remarks, row)) << k << " row " << row;
        };
        // The names scrolled to the last pupil, then the remarks scrolled back (as the wheel
        // over them does): the two columns go together.
        names->scrollToItem(names->item(names->count() - 1));
        for (int row : {0, names->count() / 2, names->count() - 1}) inStep(row);
        // Scrolling the remarks back to the top must bring the names back too, so the two lists
        // are tied in both directions.
        remarks->verticalScrollBar()->setValue(0);
        EXPECT_EQ(names->verticalScrollBar()->value(), 0) << k;
        for (int row : {0, names->count() - 1}) inStep(row);
    }
}

TEST(ClassMasteryWindow, AClassThatCannotBeReadIsToldAndListsNobody) {
    for (const char* op : {"fstat", "read"}) {
        SCOPED_TRACE(op);
        TestEnvironment env;
        addGrade5Class(env);
        env.addPupils(5, 2, {pupil(QStringLiteral("ثاني"), {0})});
        auto w = makeClassMasteryWindow(QStringLiteral("Form17"));
        auto* cls = child<QComboBox>(w.get(), QStringLiteral("a1"));
        chooseEntry(cls, 0);
        ASSERT_EQ(list(w.get(), "li", 0)->count(), 2);
        {
            // The fault lives only inside this block, so only the choice of class 2 fails; the
            // later choice reads normally.
            InjectedFault fault(QStringLiteral("sf52.mdb"), op);
            chooseEntry(cls, 1);
        }
        EXPECT_EQ(env.fake.messages,
                  QStringList{QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء")});
        // Class 1's pupils are not listed under class 2.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(list(w.get(), "li", k)->count(), 0) << k;
            EXPECT_EQ(list(w.get(), "li1", k)->count(), 0) << k;
        }
        // Choosing the same class again reads it afresh and lists its one pupil, with no second
        // message.
        chooseEntry(cls, 1);
        EXPECT_EQ(list(w.get(), "li", 1)->count(), 1);
        EXPECT_EQ(env.fake.messages.size(), 1);
    }
}
