/*
 * Tests the login window's name editor, the group box "F" with four name-part boxes. It opens on a
 * double-click on the name list's heading only when the hidden prompt gets the exact master code.
 * While it is open the grade, class and name lists are disabled and the window widens. "حفظ"
 * (Command9) rewrites only the chosen pupil's four name parts, and "جديد" (Command10) appends a
 * new pupil with the default password, each closing the editor when it succeeds. EditorFixture
 * adds helpers over LoginFixture. The tests cover refusals, read and write faults, characters the
 * record's code page cannot hold, and another copy appending at the same moment.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "LoginFixture.h"
#include "support/FaultInjection.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
// The built-in master code; openEditor answers the prompt with it unless told otherwise.
const QString kMasterCode = QStringLiteral("9026");
// The editor's refusal, a different string from the login's kWrongPassword.
const QString kWrongCode = QStringLiteral("كلمة السر غير صحيحة");

// Window client widths in pixels: the editor's open width shows the whole frame.
constexpr int kClosedClient = (7965 + 7) / 15;

struct EditorFixture : LoginFixture {
    QGroupBox* frame() { return child<QGroupBox>("F"); }
    // The four part boxes are named nam_0 to nam_3.
    QLineEdit* part(int i) { return child<QLineEdit>(QStringLiteral("nam_%1").arg(i)); }
    // Each box is cleared before typing so the text replaces what an earlier opening left;
    // parts.value(i) gives an empty string past the list's end, so a shorter list leaves the rest
    // empty.
    void setParts(const QStringList& parts) {
        for (int i = 0; i < 4; ++i) {
            part(i)->clear();
            typeText(part(i), parts.value(i));
        }
    }
    // Double-clicks the heading of the name list, answering the code box.
    void openEditor(std::optional<QString> code = kMasterCode) {
        env.fake.queueInput(std::move(code));
        QTest::mouseDClick(child("Label4"), Qt::LeftButton);
    }
    // All three lists enabled means the editor is closed.
    bool listsEnabled() {
        return child("c")->isEnabled() && child("c1")->isEnabled() && child("Co")->isEnabled();
    }
    // Grade 5, class 3 of two pupils, the editor open with a new pupil's four names typed;
    // gives the class file's bytes.
    QByteArray typeNewPupil() {
        env.addPupils(5, 3, numberedPupils(2));
        const QByteArray before = env.fileBytes("sf53.mdb");
        choose(5, 3, 0);
        openEditor();
        setParts({"ريم", "سعد", "فهد", "علي"});
        return before;
    }
    PupilRecord record(int grade, int cls, int r) {
        // value() stops the test with an exception when the record cannot be read.
        return env.data->readPupil(FileNo::classFile(grade, cls), r).value();
    }
};

// A pupil with answers and a password of its own, so a change to the names can be seen to
// leave them alone.
PupilRecord pupilWithResults(const QStringList& parts, int recNumber) {
    // Password 4711, answers for skill 3 and bytes at 4 + 40 * 9 = 364, none of which a name
    // change may touch.
    PupilRecord p = TestEnvironment::pupil(parts, "4711", recNumber);
    p.setStat(3, Stat::Right, 5);
    p.setStat(3, Stat::Wrong, 2);
    p.setAnswerDate(3, 14, 3, 1438);
    p.setRawAt(4 + 40 * 9, QByteArray("spare"));
    return p;
}
}  // namespace

TEST(NameEditor, RefusesEveryAnswerButTheExactMasterCode) {
    struct Row {
        const char* name;
        std::optional<QString> answer;
    };
    // Only the exact "9026" opens the editor; spaces on either side, the teacher code and a cancel
    // are all refused with the same message.
    const Row rows[] = {
        {"wrong code", QStringLiteral("1234")},
        {"code followed by a space", QStringLiteral("9026 ")},
        {"code after a space", QStringLiteral(" 9026")},
        {"teacher code", QStringLiteral("3619")},
        {"cancelled", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorFixture f;
        f.env.addPupils(5, 2, numberedPupils(3));
        f.choose(5, 2, 0);
        f.openEditor(row.answer);
        EXPECT_EQ(f.env.fake.prompts, QStringList({"ادخل كلمة سر"}));
        // The prompt hides what is typed.
        EXPECT_EQ(f.env.fake.hiddenInputs, std::vector<bool>({true}));
        EXPECT_EQ(f.env.fake.messages, QStringList({kWrongCode}));
        EXPECT_FALSE(f.frame()->isVisible());
        EXPECT_TRUE(f.listsEnabled());
        // A refused opening leaves the window at its closed width.
        EXPECT_EQ(f.window.width(), kClosedClient);
    }
}

TEST(NameEditor, OpensOnTheChosenPupilWithTheWholeFrameInView) {
    EditorFixture f;
    f.env.addPupils(
        5, 2, {pupilWithResults({"  احمد ", "محمد", "", "علي"}, 1), pupilWithResults({"سعد"}, 2)});
    f.choose(5, 2, 0);
    f.openEditor();
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    ASSERT_TRUE(f.frame()->isVisible());
    // Parts are shown trimmed: "  احمد " shows as "احمد", and the empty third part stays empty.
    EXPECT_EQ(f.part(0)->text(), QStringLiteral("احمد"));
    EXPECT_EQ(f.part(1)->text(), QStringLiteral("محمد"));
    EXPECT_EQ(f.part(2)->text(), QString());
    EXPECT_EQ(f.part(3)->text(), QStringLiteral("علي"));
    EXPECT_FALSE(f.child("c")->isEnabled());
    EXPECT_FALSE(f.child("c1")->isEnabled());
    EXPECT_FALSE(f.child("Co")->isEnabled());
    // Both buttons of the frame lie inside the widened window.
    EXPECT_LE(f.frame()->geometry().right(), f.window.width());
    EXPECT_TRUE(f.child("Command10")->isVisible());
}

TEST(NameEditor, WithoutAChosenNameOpensEmptyAndAppendsToTheClass) {
    EditorFixture f;
    f.env.addPupils(5, 2, numberedPupils(3));
    // Names left in the boxes by an earlier opening on a pupil are not carried over.
    f.choose(5, 2, 1);
    f.openEditor();
    // Saving the unchanged names closes the editor and clears the chosen name, so the next opening
    // has no pupil.
    f.click("Command9");
    f.env.fake.messages.clear();
    const QByteArray before = f.env.fileBytes("sf52.mdb");

    f.openEditor();
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    ASSERT_TRUE(f.frame()->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.part(i)->text().isEmpty()) << i;
    EXPECT_FALSE(f.listsEnabled());
    EXPECT_LE(f.frame()->geometry().right(), f.window.width());

    // "حفظ" has no pupil to save into: nothing is written and the editor closes silently,
    // the window back at its closed width.
    f.setParts({"ريم", "سعد", "فهد", "علي"});
    f.click("Command9");
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    EXPECT_EQ(f.env.fileBytes("sf52.mdb"), before);
    EXPECT_FALSE(f.frame()->isVisible());
    EXPECT_TRUE(f.listsEnabled());
    EXPECT_EQ(f.window.width(), kClosedClient);
    // Closing leaves no name chosen.
    EXPECT_EQ(f.names()->currentIndex(), -1);

    f.openEditor();
    f.setParts({"ريم", "سعد", "فهد", "علي"});
    // With no pupil chosen, Command10 appends the pupil as record 4.
    f.click("Command10");
    EXPECT_EQ(f.env.fake.messages, QStringList({"تمت الاضافه"}));
    const QByteArray after = f.env.fileBytes("sf52.mdb");
    // 4 records of 1072 bytes, 4288 in all; the first three stay as they were.
    ASSERT_EQ(after.size(), 4 * 1072);
    EXPECT_EQ(after.left(3 * 1072), before);
    EXPECT_EQ(i32At(after, 3 * 1072), 4);
    EXPECT_EQ(after.mid(3 * 1072 + 4, 3), QByteArray("\xD1\xED\xE3"));
    // The new record's password field at offset 288 holds the default "3857".
    EXPECT_EQ(after.mid(3 * 1072 + 4 + 40 * 7, 4), QByteArray("3857"));
    EXPECT_TRUE(f.listsEnabled());
    EXPECT_EQ(f.names()->itemText(3), QStringLiteral("ريم سعد فهد علي"));
}

TEST(NameEditor, StaysClosedWithoutAChosenClass) {
    EditorFixture f;
    f.env.addPupils(5, 2, numberedPupils(3));
    // Entry 4 of the grade list alone chooses no class, so the double-click opens nothing and says
    // nothing.
    chooseEntry(f.child<QComboBox>(QStringLiteral("c")), 4);
    f.openEditor();
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    EXPECT_FALSE(f.frame()->isVisible());
    EXPECT_TRUE(f.listsEnabled());
}

TEST(NameEditor, SaveRewritesOnlyTheNamePartsOfThePupil) {
    EditorFixture f;
    f.env.addPupils(
        4, 3,
        {pupilWithResults({"a", "b", "c", "d"}, 1), pupilWithResults({"e", "f", "g", "h"}, 2),
         pupilWithResults({"خالد", "سعد", "فهد", "علي"}, 3)});
    const QByteArray before = f.env.fileBytes("sf43.mdb");
    // Index 2 is record 3, which starts at byte 2 * 1072 = 2144.
    f.choose(4, 3, 2);
    f.openEditor();
    f.setParts({"خالد", "سعيد", "", "علي"});
    f.click("Command9");

    EXPECT_EQ(f.env.fake.messages, QStringList({"تم التغيير"}));
    const QByteArray after = f.env.fileBytes("sf43.mdb");
    ASSERT_EQ(after.size(), before.size());
    QByteArray expected = before;
    const int base = 2 * 1072;
    // Only the second part (base + 44) and the third (base + 84, now 40 spaces) change; the
    // password, answers and spare bytes stay as they were.
    expected.replace(base + 4 + 40, 40, QByteArray("\xD3\xDA\xED\xCF").append(QByteArray(36, ' ')));
    expected.replace(base + 4 + 80, 40, QByteArray(40, ' '));
    EXPECT_EQ(after, expected);
    // The empty third part is skipped in the joined name.
    EXPECT_EQ(f.record(4, 3, 3).fullName(), QStringLiteral("خالد سعيد علي"));

    EXPECT_FALSE(f.frame()->isVisible());
    EXPECT_TRUE(f.listsEnabled());
    EXPECT_EQ(f.window.width(), kClosedClient);
    ASSERT_EQ(f.names()->count(), 3);
    EXPECT_EQ(f.names()->itemText(2), QStringLiteral("خالد سعيد علي"));
    // After a save, the list is reloaded with the new name and no name chosen.
    EXPECT_EQ(f.names()->currentIndex(), -1);
}

TEST(NameEditor, AppendWritesANewPupilWithTheDefaultPassword) {
    EditorFixture f;
    f.env.addPupils(6, 1, numberedPupils(20));
    f.choose(6, 1, 4);
    f.openEditor();
    // Spaces around the first part are trimmed, and the fourth part, 45 copies of one letter, is
    // cut to 40 bytes.
    f.setParts({" ريم ", "سعد", "فهد", QString(45, QChar(0x0628))});
    f.click("Command10");

    EXPECT_EQ(f.env.fake.messages, QStringList({"تمت الاضافه"}));
    const QByteArray file = f.env.fileBytes("sf61.mdb");
    ASSERT_EQ(file.size(), 21 * 1072);
    // The record as the format lays it out: number, four parts, the password; zeros elsewhere.
    QByteArray expected(1072, '\0');
    // 20 pupils make the new one record 21, which is 0x15, stored little-endian.
    expected.replace(0, 4, QByteArray("\x15\0\0\0", 4));
    expected.replace(4, 40, QByteArray("\xD1\xED\xE3").append(QByteArray(37, ' ')));
    expected.replace(44, 40, QByteArray("\xD3\xDA\xCF").append(QByteArray(37, ' ')));
    expected.replace(84, 40, QByteArray("\xDD\xE5\xCF").append(QByteArray(37, ' ')));
    expected.replace(124, 40, QByteArray(40, '\xC8'));
    expected.replace(4 + 40 * 7, 40, QByteArray("3857").append(QByteArray(36, ' ')));
    EXPECT_EQ(file.mid(20 * 1072), expected);

    EXPECT_FALSE(f.frame()->isVisible());
    EXPECT_TRUE(f.listsEnabled());
    EXPECT_EQ(f.names()->count(), 21);
    EXPECT_EQ(f.names()->currentIndex(), -1);
}

TEST(NameEditor, AppendRefusesABlankPartAndKeepsTheEditorOpen) {
    for (int blank = 0; blank < 4; ++blank) {
        SCOPED_TRACE(blank);
        EditorFixture f;
        f.env.addPupils(6, 1, numberedPupils(20));
        f.choose(6, 1, 0);
        f.openEditor();
        // Each part in turn is spaces only, which counts as blank.
        QStringList parts = {"a", "b", "c", "d"};
        parts[blank] = "   ";
        f.setParts(parts);
        f.click("Command10");
        EXPECT_EQ(f.env.fake.messages, QStringList({"خطاء"}));
        // The class still holds 20 records, and the editor stays open with the lists disabled.
        EXPECT_EQ(f.env.data->recordCount(61), 20);
        EXPECT_TRUE(f.frame()->isVisible());
        EXPECT_FALSE(f.child("Co")->isEnabled());
    }
}

TEST(NameEditor, AppendRefusesThe52ndPupil) {
    EditorFixture f;
    f.env.addPupils(2, 2, numberedPupils(51));
    // 51 pupils already fill the class, so the 52nd is refused and the editor stays open.
    f.choose(2, 2, 50);
    f.openEditor();
    f.setParts({"a", "b", "c", "d"});
    f.click("Command10");
    EXPECT_EQ(f.env.fake.messages, QStringList({"لا يتسع الفصل لاكثر من 51 طالبا"}));
    EXPECT_EQ(f.env.data->recordCount(22), 51);
    EXPECT_TRUE(f.frame()->isVisible());
}

// "الاسم" is never shown. Pressed through the accessibility tree (an animated click, landing a
// tenth of a second later) with the master code in the teacher box, it opens nothing; shown and
// clicked, it reads the box as a number, as the code is read, and opens the editor on the chosen
// pupil for the master code written any way a number is.
TEST(NameEditor, TheHiddenNameButtonActsOnlyWhenShown) {
    struct Row {
        const char* name;
        const char* typed;
        bool opens;
    };
    // The box is read as a number, so "09026" and "9026.0" equal 9026; the teacher code and a
    // trailing snowman do not open the editor.
    const Row rows[] = {{"master code", "9026", true},
                        {"master code with a leading zero", "09026", true},
                        {"master code as a decimal", "9026.0", true},
                        {"teacher code", "3619", false},
                        {"master code and a character no record holds", "9026☃", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorFixture f;
        f.env.addPupils(5, 1, numberedPupils(2));
        f.choose(5, 1, 1);
        f.type("tm", row.typed);
        // The width before any press, to see whether the editor widened the window.
        const int closedWidth = f.window.width();
        auto* button = f.child<QPushButton>("Command8");
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->text(), QStringLiteral("الاسم"));

        // While the button is hidden, a press opens nothing and leaves the width and the lists as
        // they were.
        pressThroughAccessibility(button);
        EXPECT_FALSE(f.frame()->isVisible());
        EXPECT_EQ(f.part(1)->text(), QString());
        EXPECT_TRUE(f.listsEnabled());
        EXPECT_EQ(f.window.width(), closedWidth);

        button->show();
        button->click();
        EXPECT_EQ(f.frame()->isVisible(), row.opens);
        // The editor opens on pupil 2, whose second part is "2".
        EXPECT_EQ(f.part(1)->text(), row.opens ? QStringLiteral("2") : QString());
        EXPECT_EQ(f.listsEnabled(), !row.opens);
        EXPECT_EQ(f.window.width() > closedWidth, row.opens);
        // Unlike the double-click, this button says nothing when it refuses.
        EXPECT_TRUE(f.env.fake.messages.isEmpty());
    }
}

// The editor's buttons act only while the master code has it open. Pressed through the
// accessibility tree while it is closed, "حفظ" and "جديد" write nothing and say nothing, even
// with a pupil chosen and the names of an earlier opening still in the boxes.
TEST(NameEditor, ItsButtonsDoNothingWhileItIsClosed) {
    struct Row {
        const char* name;
        // openedBefore leaves names from an earlier save in the boxes before pupil 2 is chosen.
        bool openedBefore;  // opened on pupil 1, a name changed and saved, then pupil 2 chosen
    };
    const Row rows[] = {{"never opened", false}, {"closed after a save", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorFixture f;
        f.env.addPupils(5, 2, numberedPupils(3));
        if (row.openedBefore) {
            f.choose(5, 2, 0);
            f.openEditor();
            f.setParts({"ريم", "سعد", "فهد", "علي"});
            f.click("Command9");
            ASSERT_EQ(f.env.fake.messages, QStringList({"تم التغيير"}));
            f.env.fake.messages.clear();
        }
        f.choose(5, 2, 1);
        ASSERT_FALSE(f.frame()->isVisible());
        const QByteArray before = f.env.fileBytes("sf52.mdb");
        // Both buttons are pressed while the editor is closed; neither writes, shows a message or
        // opens it.
        for (const char* button : {"Command9", "Command10"}) {
            pressThroughAccessibility(f.child<QPushButton>(button));
            EXPECT_EQ(f.env.fileBytes("sf52.mdb"), before) << button;
            EXPECT_EQ(f.env.fake.messages, QStringList()) << button;
            EXPECT_FALSE(f.frame()->isVisible()) << button;
            EXPECT_TRUE(f.listsEnabled()) << button;
        }
    }
}

TEST(NameEditor, AppendOnADamagedFileTakesThePlaceOfTheBrokenTail) {
    EditorFixture f;
    f.env.addPupils(5, 3, numberedPupils(2));
    // A copy that died in the middle of a write left 600 stray bytes after the two pupils.
    f.env.writeFileBytes("sf53.mdb", f.env.fileBytes("sf53.mdb") + QByteArray(600, 'x'));
    f.choose(5, 3, 0);
    f.openEditor();
    f.setParts({"ريم", "سعد", "فهد", "علي"});
    f.click("Command10");

    EXPECT_EQ(f.env.fake.messages, QStringList({"تمت الاضافه"}));
    const QByteArray file = f.env.fileBytes("sf53.mdb");
    ASSERT_EQ(file.size(), 3 * 1072);
    EXPECT_FALSE(file.contains("xxxx"));
    EXPECT_EQ(i32At(file, 2 * 1072), 3);
    EXPECT_EQ(file.mid(2 * 1072 + 4, 3), QByteArray("\xD1\xED\xE3"));
    ASSERT_EQ(f.names()->count(), 3);
    EXPECT_EQ(f.names()->itemText(2), QStringLiteral("ريم سعد فهد علي"));
}

TEST(NameEditor, NothingIsWrittenWhenTheClassFileCannotBeRead) {
    EditorFixture f;
    f.env.addPupils(5, 3, {pupilWithResults({"سعد", "علي"}, 1)});
    const QByteArray before = f.env.fileBytes("sf53.mdb");
    f.choose(5, 3, 0);
    {
        // The editor does not open on names it could not read.
        InjectedFault fault("sf53.mdb", "read");
        // With reads failing, the editor stays closed instead of opening on names it could not
        // read.
        f.openEditor();
    }
    EXPECT_FALSE(f.frame()->isVisible());
    f.openEditor();
    f.setParts({"ريم", "", "", ""});
    f.env.fake.messages.clear();
    {
        InjectedFault fault("sf53.mdb", "read");
        // A save under a read fault shows the read-failure message, writes nothing and keeps the
        // editor open.
        f.click("Command9");
    }
    EXPECT_EQ(f.env.fake.messages, QStringList({"تعذر القراءة من الملف، ولم يتغير شيء"}));
    EXPECT_EQ(f.env.fileBytes("sf53.mdb"), before);
    EXPECT_TRUE(f.frame()->isVisible());
}

TEST(NameEditor, ANewPupilIsInTheFileExactlyWhenTheEditorSaysSo) {
    // For each write fault, the failed append must leave the file exactly as before, and a second
    // press must add the pupil exactly once.
    for (const WriteFault& fault : writeFaults()) {
        EditorFixture f;
        const QByteArray before = f.typeNewPupil();
        {
            InjectedFault injected("sf53.mdb", fault);
            f.click("Command10");
        }
        EXPECT_EQ(f.env.fake.messages, QStringList({"تعذر الحفظ في الملف"})) << fault.name;
        EXPECT_EQ(f.env.fileBytes("sf53.mdb"), before) << fault.name;
        // Pressed again, the pupil is added once.
        f.env.fake.messages.clear();
        f.click("Command10");
        EXPECT_EQ(f.env.fake.messages, QStringList({"تمت الاضافه"})) << fault.name;
        const QByteArray after = f.env.fileBytes("sf53.mdb");
        ASSERT_EQ(after.size(), 3 * 1072) << fault.name;
        // The two earlier records are untouched and the new one is record 3.
        EXPECT_EQ(after.left(2 * 1072), before) << fault.name;
        EXPECT_EQ(f.names()->itemText(2), QStringLiteral("ريم سعد فهد علي")) << fault.name;
    }
}

TEST(NameEditor, APartTheRecordCannotHoldIsRefusedByItsName) {
    struct Row {
        const char* name;
        const char* button;
        int part;
        QString typed;
        const char* message;
    };
    // Each row puts a character the code page lacks into one part; the message names that part by
    // its position.
    const Row rows[] = {
        {"emoji in the first part, save", "Command9", 0, QStringLiteral("ريم😀"),
         "في الجزء الاول من الاسم حرف او رمز لا يمكن حفظه، ولم يتم الحفظ"},
        {"snowman in the second part, append", "Command10", 1, QStringLiteral("☃"),
         "في الجزء الثاني من الاسم حرف او رمز لا يمكن حفظه، ولم يتم الحفظ"},
        {"Chinese in the third part, save", "Command9", 2, QStringLiteral("فهد中"),
         "في الجزء الثالث من الاسم حرف او رمز لا يمكن حفظه، ولم يتم الحفظ"},
        {"emoji in the fourth part, append", "Command10", 3, QStringLiteral("😀"),
         "في الجزء الرابع من الاسم حرف او رمز لا يمكن حفظه، ولم يتم الحفظ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorFixture f;
        f.env.addPupils(5, 2, numberedPupils(3));
        const QByteArray before = f.env.fileBytes("sf52.mdb");
        f.choose(5, 2, 1);
        f.openEditor();
        QStringList parts = {"ريم", "سعد", "فهد", "علي"};
        parts[row.part] = row.typed;
        f.setParts(parts);
        ASSERT_EQ(f.part(row.part)->text(), row.typed);
        // The trace starts just before the click, so only calls made by the refused press are
        // counted.
        FileTrace trace("sf52.mdb");
        f.click(row.button);
        EXPECT_EQ(f.env.fake.messages, QStringList({QString::fromUtf8(row.message)}));
        EXPECT_FALSE(trace.calls().contains('W')) << trace.calls().toStdString();
        EXPECT_EQ(f.env.fileBytes("sf52.mdb"), before);
        // The editor stays open on what was typed, to be mended.
        EXPECT_TRUE(f.frame()->isVisible());
        EXPECT_FALSE(f.listsEnabled());
        // The boxes keep what was typed, so it can be mended.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.part(i)->text(), parts[i]) << i;
    }
}

TEST(NameEditor, ArabicIndicDigitsInAPartAreStoredAsDigits) {
    // "سعد" and "علي" in Windows-1256, each followed by the digits as the record keeps them.
    const QByteArray second = QByteArray("\xD3\xDA\xCF") + "2";
    const QByteArray fourth = QByteArray("\xDA\xE1\xED ") + "15";
    for (const char* button : {"Command9", "Command10"}) {
        SCOPED_TRACE(button);
        EditorFixture f;
        f.env.addPupils(5, 2, numberedPupils(3));
        // Index 2 is record 3: a save rewrites it at 2 * 1072, and an append writes record 4 at 3
        // * 1072.
        f.choose(5, 2, 2);
        f.openEditor();
        // "٢" and "۱۵" are stored as the Latin digits "2" and "15".
        f.setParts({"ريم", QStringLiteral("سعد٢"), "فهد", QStringLiteral("علي ۱۵")});
        f.click(button);
        const bool append = QLatin1String(button) == QLatin1String("Command10");
        EXPECT_EQ(f.env.fake.messages, QStringList({append ? "تمت الاضافه" : "تم التغيير"}));
        const QByteArray record = f.env.fileBytes("sf52.mdb").mid((append ? 3 : 2) * 1072, 1072);
        EXPECT_EQ(record.mid(4 + 40, 40), second.leftJustified(40, ' '));
        EXPECT_EQ(record.mid(4 + 120, 40), fourth.leftJustified(40, ' '));
    }
}

TEST(NameEditor, WithoutLocksAFailedNewPupilNeverCutsPupilsAnotherCopyAdded) {
    // The class file's locks are refused, and at the moment this copy's write or sync fails a
    // second copy adds two pupils of its own, each told as added.
    struct Row {
        const char* name;
        WriteFault fault;
        // True when the new pupil was fully written before the failure, so it stays in the file
        // ahead of the other copy's records.
        bool oursInFile;  // the whole new pupil reached the file before the failure
        QStringList messages;
    };
    const QString unconfirmed =
        QStringLiteral("حفظ التغيير في الملف، لكن تعذر التأكد من وصوله الى القرص");
    const QString unrestored = QStringLiteral("تعذر الحفظ في الملف، وتعذر ارجاع ما كان فيه");
    const QList<WriteFault> faults = writeFaults();
    // The two sync failures leave our pupil as record 3 and the other copy's two at 4 and 5; the
    // failed writes leave only the other copy's two at 3 and 4.
    const Row rows[] = {
        {"one sync fails", faults[0], true, {unconfirmed, QStringLiteral("تمت الاضافه")}},
        {"every sync fails", faults[1], true, {unconfirmed, QStringLiteral("تمت الاضافه")}},
        {"the write stops halfway", faults[2], false, {unrestored}},
        {"the disk is full at once", {"", "write", "enospc", 1}, false, {unrestored}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorFixture f;
        const QByteArray before = f.typeNewPupil();
        const QString told = f.env.path("second-copy-saved");
        {
            // With locks refused, nothing stops the second copy from writing while this copy's
            // append fails.
            RefusedLocks unlocked("sf53.mdb");
            InjectedFault injected("sf53.mdb", row.fault);
            // At the fault, the worker runs with these arguments and writes its result to told; it
            // must report "2", its two pupils added.
            RunAtFailure second(QStringLiteral(MELVARIN_RECORD_WORKER),
                                {"append", f.env.dir.path(), "5", "3", "2", "ب"}, told);
            f.click("Command10");
        }
        QFile toldFile(told);
        ASSERT_TRUE(toldFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(toldFile.readAll().trimmed(), "2");
        EXPECT_EQ(f.env.fake.messages, row.messages);

        const QByteArray file = f.env.fileBytes("sf53.mdb");
        const int records = row.oursInFile ? 5 : 4;
        EXPECT_EQ(file.size(), records * 1072);
        // Skips the record checks when the size is wrong, so nothing is read past the file's end.
        if (file.size() != records * 1072) continue;
        EXPECT_EQ(file.left(2 * 1072), before);
        QStringList names;
        for (int r = 3; r <= records; ++r) {
            // Every record from 3 on holds its own number and is not all zeros: no pupil was cut
            // and no gap was left.
            EXPECT_EQ(i32At(file, (r - 1) * 1072), r) << r;
            EXPECT_NE(file.mid((r - 1) * 1072, 1072), QByteArray(1072, '\0')) << r;
            names.append(f.env.data->pupilName(53, r));
        }
        QStringList expected = {QStringLiteral("ب 1 بن علي"), QStringLiteral("ب 2 بن علي")};
        if (row.oursInFile) expected.prepend(QStringLiteral("ريم سعد فهد علي"));
        EXPECT_EQ(names, expected);
    }
}
