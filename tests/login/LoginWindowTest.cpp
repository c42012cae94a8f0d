/*
 * Tests the login window. It covers listing a class file into the name box, pupil logins that
 * compare trimmed passwords and route each grade to its test window, and the teacher box. It also
 * covers codes from the settings file, the single-instance lock and start-up failures. Most tests
 * drive a LoginFixture, whose fake records message boxes and modal windows in lists. A few build
 * TestEnvironment, SingleInstance and LoginWindow directly to check load(). ErrorOutput points the
 * process's standard error at a temporary file, so a test can read what start-up wrote there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <memory>

#include "LoginFixture.h"
#include "login/Windows.h"
#include "support/FaultInjection.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
const QString kWrongPassword = QStringLiteral("كلمة السر غير صحيحه");
// A record number as the name list keeps it: the digits, then spaces to 40 characters.
QString paddedNumber(const char* digits) {
    // For example, "12" becomes "12" followed by 38 spaces, 40 characters in all; digits must be
    // at most 40 characters long.
    return QString::fromLatin1(digits) + QString(40 - int(strlen(digits)), QLatin1Char(' '));
}

// What the program writes on its error output while this lives.
class ErrorOutput {
public:
    // dup keeps the real standard error, and the flush sends earlier buffered output there; only
    // then does dup2 point descriptor 2 at the temporary file.
    ErrorOutput() : saved_(::dup(STDERR_FILENO)) {
        EXPECT_TRUE(file_.open());
        std::fflush(stderr);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    // Restoring here puts standard error back for later tests even when text() was never called.
    ~ErrorOutput() { restore(); }
    // restore() runs first, so its flush puts everything written so far into the file before the
    // read from the start. Later output goes to the real standard error.
    QString text() {
        restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void restore() {
        // saved_ is -1 once restored, so text() and the destructor can both call this and only the
        // first acts.
        if (saved_ < 0) return;
        // Flushes what is still buffered into the file before descriptor 2 goes back.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    // The duplicate of the real standard error, or -1 once it has been put back.
    int saved_;
};
}  // namespace

// Three pupils; the first has an empty middle part, which is skipped when the parts are joined
// with single spaces.
TEST(ListClass, ListsTheClassInRecordOrder) {
    LoginFixture f;
    f.env.addPupils(
        5, 2,
        {TestEnvironment::pupil({"احمد", "", "علي"}, "1"), TestEnvironment::pupil({"سعد"}, "2"),
         TestEnvironment::pupil({"خالد", "فهد"}, "3")});
    f.choose(5, 2);
    QComboBox* names = f.names();
    ASSERT_EQ(names->count(), 3);
    EXPECT_EQ(names->itemText(0), QStringLiteral("احمد علي"));
    EXPECT_EQ(names->itemText(1), QStringLiteral("سعد"));
    EXPECT_EQ(names->itemText(2), QStringLiteral("خالد فهد"));
    // Listing a class leaves no name chosen.
    EXPECT_EQ(names->currentIndex(), -1);
    // Each record number is padded with spaces to 40 characters, as paddedNumber builds it.
    EXPECT_EQ(f.window.recordNumbers(),
              QStringList({paddedNumber("1"), paddedNumber("2"), paddedNumber("3")}));
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
}

TEST(ListClass, StopsAt51NamesWithTheMessage51) {
    LoginFixture f;
    // 52 pupils, one more than the list takes; the 51st is the last shown, and the message "51" is
    // shown once.
    f.env.addPupils(3, 4, numberedPupils(52));
    f.choose(3, 4);
    EXPECT_EQ(f.names()->count(), 51);
    EXPECT_EQ(f.names()->itemText(50), QStringLiteral("طالب 51"));
    EXPECT_EQ(f.env.fake.messages, QStringList({"51"}));
}

// Two records plus 600 stray bytes make 2744 bytes; 2744 / 1072 is about 2.56, which rounds to 3,
// yet only the 2 whole records are listed.
TEST(ListClass, ListsOnlyWholeRecords) {
    LoginFixture f;
    f.env.addPupils(5, 2, numberedPupils(2));
    // A damaged file: more than half a record at its end, which rounds the count up.
    f.env.writeFileBytes("sf52.mdb", f.env.fileBytes("sf52.mdb") + QByteArray(600, 'x'));
    f.choose(5, 2);
    EXPECT_EQ(f.names()->count(), 2);
    EXPECT_EQ(f.window.recordNumbers().size(), 2);
}

TEST(ListClass, AClassWhoseLengthCannotBeHadIsSaidNotListedEmpty) {
    LoginFixture f;
    f.env.addPupils(5, 2, numberedPupils(2));
    {
        // An fstat fault makes the file's length unavailable, so the class is refused with the
        // read-failure message rather than listed as empty.
        InjectedFault fault("sf52.mdb", "fstat");
        f.choose(5, 2);
    }
    EXPECT_EQ(f.env.fake.messages, QStringList({"تعذر القراءة من الملف، ولم يتغير شيء"}));
    EXPECT_EQ(f.names()->count(), 0);
}

TEST(PupilLogin, APupilCutOffByARestoredBackupCannotLogIn) {
    LoginFixture f;
    f.env.addPupils(5, 2, numberedPupils(2));
    // The second pupil is chosen before the file shrinks to its first record, 1072 bytes.
    f.choose(5, 2, 1);
    // A backup of the class from when it held one pupil is put back meanwhile.
    const QByteArray backup = f.env.fileBytes("sf52.mdb").left(1072);
    f.env.writeFileBytes("sf52.mdb", backup);
    // An empty password box would match the blank password of a record read as zeros.
    f.click("Command6");
    EXPECT_EQ(f.env.fake.messages, QStringList({"تعذر القراءة من الملف، ولم يتغير شيء"}));
    EXPECT_TRUE(f.env.fake.modalWindows.isEmpty());
    EXPECT_EQ(f.env.fileBytes("sf52.mdb"), backup);
}

TEST(ListClass, AGradeAloneListsNothing) {
    LoginFixture f;
    f.env.addPupils(5, 1, numberedPupils(2));
    // Only the grade list "c" gets an entry; with no class chosen, no file is read into the name
    // list.
    chooseEntry(f.child<QComboBox>("c"), 4);
    EXPECT_EQ(f.names()->count(), 0);
}

TEST(PupilLogin, ComparesTrimmedPasswordsAndTakesTheMasterCodeOnlyInTheSecondHalf) {
    struct Row {
        const char* name;
        const char* button;
        const char* typed;
        const char* window;  // null: refused with the message
    };
    // Command6 is the first half and Command7 the second; the master code 9026 opens only the
    // second half.
    const Row rows[] = {
        {"first half, right", "Command6", "1234", "Form9"},
        {"first half, spaces around", "Command6", "  1234 ", "Form9"},
        {"first half, wrong", "Command6", "1243", nullptr},
        {"first half, master code", "Command6", "9026", nullptr},
        {"second half, right", "Command7", "1234", "Form21"},
        {"second half, spaces around", "Command7", " 1234  ", "Form21"},
        {"second half, wrong", "Command7", "12345", nullptr},
        {"second half, master code", "Command7", "9026", "Form21"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoginFixture f;
        f.env.addPupils(
            5, 3,
            {TestEnvironment::pupil({"سعد"}, "1"), TestEnvironment::pupil({"فهد", "علي"}, "1234")});
        f.choose(5, 3, 1);
        f.type("te", QString::fromUtf8(row.typed));
        QStringList handed;
        // The callback runs when a modal dialog opens, reading its labels l, c, c1 and cm: the
        // joined name, grade, class and padded record number.
        f.env.fake.queueModal([&](QDialog* w) {
            for (const char* label : {"l", "c", "c1", "cm"}) handed.append(labelText(w, label));
        });
        f.click(row.button);
        if (row.window) {
            EXPECT_EQ(f.env.fake.modalWindows, QStringList({row.window}));
            EXPECT_EQ(handed, QStringList({"فهد علي", "5", "3", paddedNumber("2")}));
            EXPECT_TRUE(f.env.fake.messages.isEmpty());
            // The login window hides while the test window is open.
            EXPECT_FALSE(f.window.isVisible());
        } else {
            EXPECT_TRUE(f.env.fake.modalWindows.isEmpty());
            EXPECT_EQ(f.env.fake.messages, QStringList({kWrongPassword}));
            EXPECT_TRUE(f.window.isVisible());
            // A refused password is left in the box as typed.
            EXPECT_EQ(f.child<QLineEdit>("te")->text(), QString::fromUtf8(row.typed));
        }
    }
}

TEST(PupilLogin, RoutesEachGradeToItsTestWindow) {
    struct Row {
        int grade;
        const char* firstHalf;  // null: no window opens
    };
    const Row rows[] = {{1, "Form9"}, {2, "Form31"}, {3, "Form35"},
                        {4, "Form3"}, {5, "Form9"},  {6, "Form26"}};
    for (const Row& row : rows) {
        for (const char* button : {"Command6", "Command7"}) {
            SCOPED_TRACE(QStringLiteral("grade %1, %2").arg(row.grade).arg(button).toStdString());
            LoginFixture f;
            f.env.addPupils(row.grade, 1, {TestEnvironment::pupil({"سعد"}, "77")});
            f.choose(row.grade, 1, 0);
            f.type("te", "77");
            f.click(button);
            // Command7 is the second-half button.
            const bool second = QLatin1String(button) == QLatin1String("Command7");
            // Grade 4 has a second-half window of its own; every other grade takes grade 5's.
            const char* secondHalf = row.grade == 4 ? "Form19" : "Form21";
            const char* expected = second ? secondHalf : row.firstHalf;
            EXPECT_EQ(f.env.fake.modalWindows, expected ? QStringList({expected}) : QStringList());
            EXPECT_TRUE(f.env.fake.messages.isEmpty());
            // The login window hides exactly when a test window opens.
            EXPECT_EQ(f.window.isVisible(), expected == nullptr);
        }
    }
}

TEST(PupilLogin, DoesNothingWithoutAChosenName) {
    LoginFixture f;
    f.env.addPupils(5, 1, {TestEnvironment::pupil({"سعد"}, "77")});
    // choose(5, 1) without an index lists the class but chooses no name, so both buttons do
    // nothing and show nothing.
    f.choose(5, 1);
    f.type("te", "77");
    f.click("Command6");
    f.click("Command7");
    EXPECT_TRUE(f.env.fake.modalWindows.isEmpty());
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
}

TEST(TeacherBox, TheTeacherCodeOpensTheMenuTheSecondWordIsIgnored) {
    struct Row {
        const char* name;
        const char* typed;
        QStringList modals;
        QStringList messages;
        bool stays;
    };
    // The teacher code opens the menu Form4 and hides the window. The second word is taken
    // silently, with no window and no message, while other words, including the master code, are
    // refused.
    const Row rows[] = {
        {"teacher code", "3619", {"Form4"}, {}, false},
        {"teacher code with spaces", " 3619 ", {"Form4"}, {}, false},
        {"second word", "غضنث", {}, {}, true},
        {"other word", "3620", {}, {kWrongPassword}, true},
        {"master code", "9026", {}, {kWrongPassword}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoginFixture f;
        f.type("tm", QString::fromUtf8(row.typed));
        // Return in the teacher box is what checks the code.
        QTest::keyClick(f.child("tm"), Qt::Key_Return);
        EXPECT_EQ(f.env.fake.modalWindows, row.modals);
        EXPECT_EQ(f.env.fake.messages, row.messages);
        EXPECT_EQ(f.window.isVisible(), row.stays);
        // Every outcome leaves the typed text in the box.
        EXPECT_EQ(f.child<QLineEdit>("tm")->text(), QString::fromUtf8(row.typed));
    }
}

TEST(TeacherBox, OtherKeysOnlyType) {
    LoginFixture f;
    // Typing without Return opens nothing.
    f.type("tm", "3619");
    EXPECT_TRUE(f.env.fake.modalWindows.isEmpty());
    EXPECT_EQ(f.child<QLineEdit>("tm")->text(), QStringLiteral("3619"));
}

TEST(LoginLoad, EscapeLeavesTheWindowOpen) {
    LoginFixture f;
    // Escape is sent to both code boxes and then to the window itself.
    for (const char* box : {"te", "tm"}) QTest::keyClick(f.child(box), Qt::Key_Escape);
    QTest::keyClick(&f.window, Qt::Key_Escape);
    EXPECT_TRUE(f.window.isVisible());
}

TEST(LoginLoad, BothCodeBoxesShowAStarForEachCharacter) {
    LoginFixture f;
    for (const char* box : {"te", "tm"}) {
        // "36a" is three characters, so three stars are shown.
        f.type(box, "36a");
        EXPECT_EQ(f.child<QLineEdit>(box)->displayText(), QStringLiteral("***")) << box;
    }
}

TEST(LoginCodes, TheCodesOfTheSettingsFileReplaceTheBuiltInOnes) {
    const QByteArray settings =
        "[codes]\nteacherCode=1111\nmasterCode=2222\nsecondCode=3333\ndefaultPassword=4444\n";
    struct Row {
        const char* name;
        const char* box;
        const char* typed;
        QStringList modals;
        QStringList messages;
    };
    const Row rows[] = {
        {"teacher code", "tm", "1111", {"Form4"}, {}},
        {"built-in teacher code", "tm", "3619", {}, {kWrongPassword}},
        {"second word", "tm", "3333", {}, {}},
        {"built-in second word", "tm", "غضنث", {}, {kWrongPassword}},
        {"master code, second half", "te", "2222", {"Form21"}, {}},
        {"built-in master code, second half", "te", "9026", {}, {kWrongPassword}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoginFixture f(settings);
        ASSERT_TRUE(f.loaded);
        f.env.addPupils(5, 1, {TestEnvironment::pupil({"سعد"}, "77")});
        f.choose(5, 1, 0);
        f.type(row.box, QString::fromUtf8(row.typed));
        // The teacher box is checked by Return; the password box by Command7, the second half,
        // where the master code counts.
        if (QLatin1String(row.box) == QLatin1String("tm"))
            QTest::keyClick(f.child("tm"), Qt::Key_Return);
        else
            f.click("Command7");
        EXPECT_EQ(f.env.fake.modalWindows, row.modals);
        EXPECT_EQ(f.env.fake.messages, row.messages);
    }

    // The name editor opens for the master code of the file and gives new pupils its password.
    LoginFixture f(settings);
    f.env.addPupils(5, 1, numberedPupils(2));
    f.choose(5, 1, 0);
    // The editor opens for the file's master code 2222, and the appended pupil is record 3 of file
    // 51.
    f.appendThroughEditor(QStringLiteral("2222"));
    EXPECT_EQ(f.env.fake.messages, QStringList({"تمت الاضافه"}));
    // The new pupil's password is the file's default 4444, padded to 40 characters.
    EXPECT_EQ(f.env.data->readPupil(51, 3)->password(), QStringLiteral("4444").leftJustified(40));
}

TEST(LoginCodes, ACodeTheCodePageCannotHoldKeepsItsBuiltInValue) {
    // The emoji would be stored as "?", like any other character the code page lacks.
    const QByteArray settings = "[codes]\nteacherCode=\xF0\x9F\x98\x80\nmasterCode=2222\n";
    struct Row {
        const char* name;
        const char* typed;
        QStringList modals;
        QStringList messages;
    };
    const Row rows[] = {
        {"question mark", "?", {}, {kWrongPassword}},
        {"another character the code page lacks", "☃", {}, {kWrongPassword}},
        {"built-in teacher code", "3619", {"Form4"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Created before the fixture, so the warnings printed while the settings load are
        // captured.
        ErrorOutput errors;
        auto f = std::make_unique<LoginFixture>(settings);
        // The text is read right after construction, so only start-up output counts.
        const QString said = errors.text();
        ASSERT_TRUE(f->loaded);
        // The administrator is told once, by the key's name; the other code is read.
        EXPECT_EQ(said.count(QStringLiteral("teacherCode")), 1) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("masterCode"))) << said.toStdString();
        EXPECT_EQ(f->env.data->codes().masterCode, QStringLiteral("2222"));
        f->type(QStringLiteral("tm"), QString::fromUtf8(row.typed));
        QTest::keyClick(f->child("tm"), Qt::Key_Return);
        EXPECT_EQ(f->env.fake.modalWindows, row.modals);
        EXPECT_EQ(f->env.fake.messages, row.messages);
    }
}

TEST(SingleInstance, ASecondCopyEndsWithoutTouchingAFile) {
    QTemporaryDir lockDir;
    const QString lockPath = lockDir.filePath("melvarin.lock");
    // The first holder takes the lock; a second SingleInstance on the same path must fail to
    // acquire it.
    SingleInstance first(lockPath);
    ASSERT_TRUE(first.acquire());

    TestEnvironment env(false);
    env.writeSettings("[codes]\nteacherCode=1111\n");
    SingleInstance second(lockPath);
    EXPECT_FALSE(second.acquire());
    LoginWindow window;
    SingleInstance third(lockPath);
    {
        // Not even the machine's settings file is read.
        FileTrace settings("melvarin.ini");
        EXPECT_FALSE(window.load(third));
        EXPECT_EQ(settings.calls(), QString());
    }
    // The settings were never read, so the teacher code stays the built-in 3619.
    EXPECT_EQ(env.data->codes().teacherCode, QStringLiteral("3619"));
    // No data file was created in the folder.
    EXPECT_TRUE(QDir(env.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(env.fake.messages.isEmpty());
    EXPECT_EQ(window.findChild<QComboBox*>("c")->count(), 0);
}

TEST(LoginLoad, ADataFileThatCannotBeHadIsNamedAndTheProgramEnds) {
    TestEnvironment env(false);
    // A folder where a class file should be can be neither opened nor created as a file.
    ASSERT_TRUE(QDir(env.dir.path()).mkdir("sf23.mdb"));
    QTemporaryDir lockDir;
    SingleInstance instance(lockDir.filePath("melvarin.lock"));
    LoginWindow window;
    EXPECT_FALSE(window.load(instance));
    EXPECT_EQ(
        env.fake.messages,
        QStringList({"تعذر فتح ملف البيانات \"sf23.mdb\" او انشاؤه، ولا يمكن تشغيل البرنامج"}));
    EXPECT_EQ(window.findChild<QComboBox*>("c")->count(), 0);
}

TEST(LoginLoad, OffersGradesAndClassesAndTakesToday) {
    LoginFixture f;
    ASSERT_TRUE(f.loaded);
    for (const char* list : {"c", "c1"}) {
        QComboBox* box = f.child<QComboBox>(list);
        // The grade list "c" and the class list "c1" each offer 1 to 6 with nothing chosen.
        ASSERT_EQ(box->count(), 6);
        EXPECT_EQ(box->itemText(0), "1");
        EXPECT_EQ(box->itemText(5), "6");
        EXPECT_EQ(box->currentIndex(), -1);
    }
    // todayText must equal this fixed text, with its four trailing spaces.
    EXPECT_EQ(f.env.data->todayText(), QStringLiteral("1438/03/14    "));
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("برنامج Melvarin"));
}

TEST(LoginLoad, EscapeDoesNotCloseTheTeacherMenu) {
    // Escape sent to the teacher menu leaves it open.
    auto menu = makeTeacherMenu();
    menu->show();
    QTest::keyClick(menu.get(), Qt::Key_Escape);
    EXPECT_TRUE(menu->isVisible());
}
