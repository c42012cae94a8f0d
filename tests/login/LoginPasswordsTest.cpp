/*
 * Tests how the login window compares what is typed with the passwords and codes it holds. Typed
 * text is folded the way a record would store it: Arabic-Indic digits become Latin ones, and only
 * the first 40 characters count. A character the record's code page lacks must still never match a
 * stored "?". Each case builds a fresh LoginFixture, adds pupils to a class file, chooses grade,
 * class and pupil, types into a box and presses a button. It then compares the windows and
 * messages the fake recorded.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "LoginFixture.h"
#include "support/FaultInjection.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
// The message the login shows on a refused password; tests compare it with the messages the fake
// recorded.
const QString kWrongPassword = QStringLiteral("كلمة السر غير صحيحه");
}  // namespace

TEST(LoginPasswords, TypedTextIsComparedAsTheRecordWouldStoreIt) {
    // 10 characters repeated 4 times plus 5 more gives 45, so left(40) drops "KLMNO". The stored
    // field holds those 40 characters, and typing all 45 still opens.
    const QString fortyFive = QStringLiteral("abcdefghij").repeated(4) + QStringLiteral("KLMNO");
    struct Row {
        const char* name;
        QString stored;  // as the record holds it
        QString typed;
        bool opens;
    };
    // When opens is true, Form9 opens and no message is shown. When it is false, no window opens
    // and kWrongPassword is shown exactly once.
    const Row rows[] = {
        {"Arabic-Indic digits for Latin ones", "1234", QStringLiteral("١٢٣٤"), true},
        {"extended Arabic-Indic digits", "1234", QStringLiteral("۱۲۳۴"), true},
        {"Latin digits", "1234", "1234", true},
        {"other digits", "1234", QStringLiteral("١٢٣٥"), false},
        {"a long password is its first 40 characters", fortyFive.left(40), fortyFive, true},
        {"the first 40 characters alone", fortyFive.left(40), fortyFive.left(40), true},
        {"question marks are not other characters", "1234", "????", false},
        // A password stored as "?" (a character folded by an older copy) is typed as "?" alone.
        {"a question mark for a stored question mark", "?", "?", true},
        {"a snowman is not the question mark it would be stored as", "?", QStringLiteral("☃"),
         false},
        {"nor is an emoji", "?", QStringLiteral("😀"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fixture per row, so windows and messages recorded by one row never reach the next.
        LoginFixture f;
        // Grade 5, class 1 is the file sf51.mdb, holding one pupil whose password is row.stored.
        f.env.addPupils(5, 1, {TestEnvironment::pupil({"سعد"}, row.stored)});
        f.choose(5, 1, 0);
        f.type("te", row.typed);
        // Command6 is the first-half login; for grade 5 it opens Form9, as
        // RoutesEachGradeToItsTestWindow shows.
        f.click("Command6");
        EXPECT_EQ(f.env.fake.modalWindows, row.opens ? QStringList({"Form9"}) : QStringList());
        EXPECT_EQ(f.env.fake.messages, row.opens ? QStringList() : QStringList({kWrongPassword}));
    }
}

TEST(LoginPasswords, AnUnreadableRecordLetsNobodyIn) {
    LoginFixture f;
    // The record read back as zeros would hold an empty password.
    f.env.addPupils(5, 1, {TestEnvironment::pupil({"سعد"}, "1234")});
    // The bytes before the clicks, so the last check proves that neither refused click wrote
    // anything.
    const QByteArray before = f.env.fileBytes("sf51.mdb");
    f.choose(5, 1, 0);
    // An empty box would match the blank password of a record read back as zeros, so only the read
    // failure can keep this pupil out.
    f.type("te", "");
    {
        // The fault lasts until the closing brace, so both buttons are pressed while reads fail;
        // each press gives one read-failure message, hence QStringList(2, ...).
        InjectedFault fault("sf51.mdb", "read");
        f.click("Command6");
        f.click("Command7");
    }
    EXPECT_TRUE(f.env.fake.modalWindows.isEmpty());
    EXPECT_EQ(f.env.fake.messages, QStringList(2, "تعذر القراءة من الملف، ولم يتغير شيء"));
    EXPECT_EQ(f.env.fileBytes("sf51.mdb"), before);
}

TEST(LoginPasswords, ADefaultPasswordOfArabicIndicDigitsIsTheOneTyped) {
    // The settings are UTF-8 bytes; the trailing comment shows the digits they spell.
    LoginFixture f("[codes]\ndefaultPassword=\xD9\xA2\xD9\xA4\xD9\xA6\xD9\xA8\n");  // ٢٤٦٨
    ASSERT_TRUE(f.loaded);
    f.env.addPupils(5, 1, {TestEnvironment::pupil({"سعد"}, "1234")});
    f.choose(5, 1, 0);
    // appendThroughEditor opens the editor with the master code and appends a pupil, who takes the
    // default password and becomes record 2.
    f.appendThroughEditor(QStringLiteral("9026"));
    ASSERT_EQ(f.env.fake.messages, QStringList({"تمت الاضافه"}));
    // Record 2 starts at 1072; its password field starts at 1072 + 4 + 40 * 7 = 1356. The digits
    // are stored as Latin "2468", padded with spaces to 40.
    EXPECT_EQ(f.env.fileBytes("sf51.mdb").mid(1072 + 4 + 40 * 7, 40),
              QByteArray("2468").leftJustified(40, ' '));

    f.choose(5, 1, 1);
    // Typed in Arabic-Indic digits, this folds to "2468" and so matches the stored password.
    f.type("te", QStringLiteral("٢٤٦٨"));
    f.click("Command6");
    EXPECT_EQ(f.env.fake.modalWindows, QStringList({"Form9"}));
}

TEST(LoginPasswords, ACharacterTheCodePageLacksMatchesNoCode) {
    // Codes set to "?", the byte a record's text holds for a character its code page lacks:
    // typed text holding such a character must not match them.
    const QByteArray settings = "[codes]\nteacherCode=?\nmasterCode=?\n";
    // enter types the text and sets off the check at one place, refusal is that place's message,
    // and opened tells whether the place let the code through.
    struct Place {
        const char* name;
        std::function<void(LoginFixture&, const QString&)> enter;
        QString refusal;
        std::function<bool(LoginFixture&)> opened;
    };
    // Three places: the teacher box with Return opens Form4, and the second-half button Command7
    // takes the master code and opens Form21. The third, the name editor, shows its frame "F".
    const Place places[] = {
        {"teacher box",
         [](LoginFixture& f, const QString& typed) {
             f.type("tm", typed);
             QTest::keyClick(f.child("tm"), Qt::Key_Return);
         },
         kWrongPassword,
         [](LoginFixture& f) { return f.env.fake.modalWindows == QStringList({"Form4"}); }},
        {"password box, second half",
         [](LoginFixture& f, const QString& typed) {
             f.type("te", typed);
             f.click("Command7");
         },
         kWrongPassword,
         [](LoginFixture& f) { return f.env.fake.modalWindows == QStringList({"Form21"}); }},
        {"name editor's code box",
         [](LoginFixture& f, const QString& typed) {
             // The queued answer is taken by the input prompt that the double-click on the name
             // list's heading raises.
             f.env.fake.queueInput(typed);
             QTest::mouseDClick(f.child("Label4"), Qt::LeftButton);
         },
         QStringLiteral("كلمة السر غير صحيحة"),
         [](LoginFixture& f) { return f.child("F")->isVisible(); }},
    };
    struct Typed {
        const char* name;
        QString text;
        bool matches;
    };
    // Only the literal "?" matches codes set to "?"; characters the code page lacks, stored as
    // "?", must not.
    const Typed typings[] = {
        {"the question mark itself", "?", true},
        {"a snowman", QStringLiteral("☃"), false},
        {"an emoji", QStringLiteral("😀"), false},
    };
    // 3 places times 3 typings gives 9 cases, each with a fresh fixture loaded from the same
    // settings.
    for (const Place& place : places) {
        for (const Typed& typed : typings) {
            SCOPED_TRACE(std::string(place.name) + ", " + typed.name);
            LoginFixture f(settings);
            ASSERT_TRUE(f.loaded);
            f.env.addPupils(5, 1, {TestEnvironment::pupil({"سعد"}, "1234")});
            // A pupil is chosen so the second-half button has a name to act on.
            f.choose(5, 1, 0);
            place.enter(f, typed.text);
            EXPECT_EQ(place.opened(f), typed.matches);
            // A match shows no message; a refusal shows the place's own message once.
            EXPECT_EQ(f.env.fake.messages,
                      typed.matches ? QStringList() : QStringList({place.refusal}));
        }
    }
}
