// The road a new school walks: from an empty data folder, the teacher writes the grade's
// skills and the first pupils of a class, and a new pupil logs in and answers a question.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>
#include <QtEndian>

#include "login/LoginWindow.h"
#include "platform/SingleInstance.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "support/Fixtures.h"
#include "support/PupilRecordLayout.h"
#include "support/TestData.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// The built-in codes, as the README gives them to a new school.
const QString kTeacherCode = QStringLiteral("3619");
const QString kMasterCode = QStringLiteral("9026");
const QString kDefaultPassword = QStringLiteral("3857");

// A name part as a record holds it: Windows-1256, blank-padded to 40 bytes.
QByteArray part(const QByteArray& cp1256) {
    return cp1256 + QByteArray(40 - cp1256.size(), ' ');
}

// A new pupil's record, laid out from the format: its number, four name parts, the default
// password and zeros everywhere else.
QByteArray newPupil(qint32 number, const QList<QByteArray>& parts) {
    QByteArray r(kRecord, '\0');
    qToLittleEndian(number, r.data());
    for (int i = 0; i < 4; ++i) r.replace(4 + 40 * i, 40, part(parts[i]));
    r.replace(kPassword, 40, part("3857"));
    return r;
}

// One start of the program over the data folder, as far as its login window.
struct ProgramStart {
    explicit ProgramStart(TestEnvironment& env) : instance(env.path(QStringLiteral("lock"))) {
        loaded = login.load(instance);
        login.show();
    }
    template <class T = QWidget>
    T* child(const QString& name) {
        return melvarin::testing::child<T>(&login, name);
    }
    void choose(int grade, int cls) {
        chooseEntry(child<QComboBox>(QStringLiteral("c")), grade - 1);
        chooseEntry(child<QComboBox>(QStringLiteral("c1")), cls - 1);
    }
    void typeInto(const QString& box, const QString& text) {
        child<QLineEdit>(box)->clear();
        typeText(child<QLineEdit>(box), text);
    }
    void clickOn(const QString& button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    SingleInstance instance;
    LoginWindow login;
    bool loaded = false;
};

}  // namespace

TEST(FirstPupil, FromAnEmptyDataFolderToAFirstAnswer) {
    TestEnvironment env(false);
    QByteArray classFile;
    {
        // First start: the teacher writes the grade-5 skills through the teacher menu.
        ProgramStart start(env);
        ASSERT_TRUE(start.loaded);
        EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")).size(), 0);
        env.fake.queueModal([](QDialog* menu) {
            menu->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        env.fake.queueModal([](QDialog* catalog) {
            EXPECT_EQ(catalog->objectName(), QStringLiteral("Form10"));
            for (int n = 1; n <= 5; ++n) {
                auto* wording = catalog->findChild<QLineEdit*>(QStringLiteral("tx"));
                wording->setText(QStringLiteral("مهارة %1").arg(n));
                catalog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            }
        });
        start.typeInto(QStringLiteral("tm"), kTeacherCode);
        QTest::keyClick(start.child(QStringLiteral("tm")), Qt::Key_Return);
        EXPECT_EQ(env.fake.modalWindows, QStringList({"Form4", "Form10"}));
        EXPECT_EQ(env.fileBytes(QStringLiteral("مهارات.mdb")).size(), 5 * 136);
    }
    {
        // Second start: the master code opens the name editor on the empty class.
        ProgramStart start(env);
        ASSERT_TRUE(start.loaded);
        start.choose(5, 1);
        ASSERT_EQ(start.child<QComboBox>(QStringLiteral("Co"))->count(), 0);
        auto* editor = start.child<QGroupBox>(QStringLiteral("F"));
        const int closedClientWidth = start.login.width();

        // A wrong code is refused with its message.
        env.fake.queueInput(QStringLiteral("1234"));
        QTest::mouseDClick(start.child(QStringLiteral("Label4")), Qt::LeftButton);
        EXPECT_EQ(env.fake.messages, QStringList({"كلمة السر غير صحيحة"}));
        EXPECT_FALSE(editor->isVisible());

        const QList<QList<QByteArray>> pupils = {
            {"\xD1\xED\xE3", "\xD3\xDA\xCF", "\xDD\xE5\xCF", "\xDA\xE1\xED"},  // ريم سعد فهد علي
            {"\xE3\xE4\xEC", "\xD3\xC7\xE1\xE3", "\xCE\xC7\xE1\xCF", "\xDA\xE3\xD1"},
            {"\xE5\xE4\xCF", "\xD3\xC7\xE1\xE3", "\xCE\xC7\xE1\xCF", "\xDA\xE3\xD1"},
        };
        for (int n = 0; n < pupils.size(); ++n) {
            SCOPED_TRACE(n);
            env.fake.messages.clear();
            env.fake.queueInput(kMasterCode);
            QTest::mouseDClick(start.child(QStringLiteral("Label4")), Qt::LeftButton);
            ASSERT_TRUE(editor->isVisible());
            EXPECT_TRUE(env.fake.messages.isEmpty());
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(
                    start.child<QLineEdit>(QStringLiteral("nam_%1").arg(i))->text().isEmpty());
            // "جديد" stands inside the widened window.
            auto* append = start.child<QPushButton>(QStringLiteral("Command10"));
            EXPECT_TRUE(start.login.rect().contains(
                QRect(append->mapTo(&start.login, QPoint(0, 0)), append->size())));
            keepScreenshot(&start.login, QStringLiteral("Form1-editor-%1.png").arg(n + 1));

            // "حفظ" with no pupil chosen writes nothing and closes the editor without a word:
            // the way out for a teacher who opened it by mistake.
            start.clickOn(QStringLiteral("Command9"));
            EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")), classFile);
            EXPECT_TRUE(env.fake.messages.isEmpty());
            EXPECT_FALSE(editor->isVisible());
            for (const char* list : {"c", "c1", "Co"})
                EXPECT_TRUE(start.child(QString::fromLatin1(list))->isEnabled()) << list;
            EXPECT_EQ(start.login.width(), closedClientWidth);

            env.fake.queueInput(kMasterCode);
            QTest::mouseDClick(start.child(QStringLiteral("Label4")), Qt::LeftButton);
            ASSERT_TRUE(editor->isVisible());

            for (int i = 0; i < 4; ++i)
                start.typeInto(QStringLiteral("nam_%1").arg(i),
                               QStringDecoder("windows-1256")(pupils[n][i]));
            start.clickOn(QStringLiteral("Command10"));
            EXPECT_EQ(env.fake.messages, QStringList({"تمت الاضافه"}));
            classFile += newPupil(n + 1, pupils[n]);
            EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")), classFile);
            EXPECT_FALSE(editor->isVisible());
            EXPECT_EQ(start.child<QComboBox>(QStringLiteral("Co"))->count(), n + 1);
        }
        EXPECT_EQ(start.child<QComboBox>(QStringLiteral("Co"))->itemText(0),
                  QStringLiteral("ريم سعد فهد علي"));
    }
    // Third start: the first pupil logs in with the default password and answers a long
    // multiplication (skill 5) wrong, then right.
    env.fake.messages.clear();
    QByteArray expected = classFile;
    QByteArray first = expected.left(kRecord);
    putOneWrongOneRight(first, 4, 6);
    expected.replace(0, kRecord, first);
    logInToTestWindow(env, 5, 1, 0, kDefaultPassword, QStringLiteral("Command6"),
                      [&](SkillTestWindow* w) {
                          chooseEntry(w->findChild<QComboBox*>(QStringLiteral("Co")), 4);
                          QWidget* f1 = w->findChild<QWidget*>(QStringLiteral("f1"));
                          ASSERT_TRUE(f1 && f1->isVisible());
                          const qint64 product = labelText(f1, QStringLiteral("a_0")).toLongLong() *
                                                 labelText(f1, QStringLiteral("a_1")).toLongLong();
                          for (const qint64 typed : {product + 1, product}) {
                              for (int i = 0; i < 3; ++i) w->tick();
                              typeInto(f1, QStringLiteral("Te1"), QString::number(typed));
                              f1->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
                          }
                          EXPECT_EQ(env.fake.messages, QStringList({kWrong, kRight}));
                          // The answers reached the pupil's record and nothing else of the class
                          // file.
                          EXPECT_EQ(env.fileBytes(QStringLiteral("sf51.mdb")), expected);
                      });
    EXPECT_EQ(env.fake.modalWindows.last(), QStringLiteral("Form9"));
}
