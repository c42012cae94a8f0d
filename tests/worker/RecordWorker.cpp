// A copy of the program run beside a test, as a second machine on the same data folder:
//
//   melvarin_record_worker answers FOLDER GRADE CLASS COUNT
//       logs in as the class's first pupil (password "1234"), picks the first skill of the
//       first half-year and gives COUNT answers, right and wrong by turns;
//   melvarin_record_worker append FOLDER GRADE CLASS COUNT TAG
//       adds COUNT pupils named TAG 1, TAG 2, ... through the name editor's "جديد";
//   melvarin_record_worker skills FOLDER GRADE COUNT TAG
//       opens the grade's skills catalog window, prints "ready" and waits for a line on its
//       input (so that copies can be let go together, their windows all open), then adds COUNT
//       skills worded TAG 1, TAG 2, ...
//
//   melvarin_record_worker open PAGE
//       hands PAGE to the desktop's opener as the program does, prints "ending" and ends as the
//       program ends.
//
// It prints how many of its answers, pupils or skills it was told were saved.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "data/DataFiles.h"
#include "login/LoginWindow.h"
#include "login/SkillCatalogWindow.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SingleInstance.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "support/FakePlatform.h"
#include "support/TestData.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

int answers(LoginWindow& login, FakePlatform& fake, int count) {
    chooseEntry(login.findChild<QComboBox*>(QStringLiteral("Co")), 0);
    typeText(login.findChild<QLineEdit*>(QStringLiteral("te")), QStringLiteral("1234"));
    fake.queueModal([count](QDialog* window) {
        auto* test = qobject_cast<SkillTestWindow*>(window);
        if (!test) return;
        test->findChild<QTimer*>(QStringLiteral("t"))->stop();
        chooseEntry(test->findChild<QComboBox*>(QStringLiteral("Co")), 0);
        for (int i = 0; i < count; ++i) test->recordAnswer(i % 2 == 0);
    });
    login.findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    return int(fake.messages.count(QStringLiteral("الاجابه صحيحه")) +
               fake.messages.count(QStringLiteral("الاجابه خطأ")));
}

int append(LoginWindow& login, FakePlatform& fake, int grade, int cls, int count,
           const QString& tag) {
    auto* grades = login.findChild<QComboBox*>(QStringLiteral("c"));
    auto* classes = login.findChild<QComboBox*>(QStringLiteral("c1"));
    auto* names = login.findChild<QComboBox*>(QStringLiteral("Co"));
    const QString added = QStringLiteral("تمت الاضافه");
    for (int i = 1; i <= count; ++i) {
        const QStringList parts = {tag, QString::number(i), QStringLiteral("بن"),
                                   QStringLiteral("علي")};
        // A class listed empty may have grown past one pupil by the press, and "جديد" then
        // wants a chosen name, as a teacher would find: the press is made again.
        const qsizetype before = fake.messages.count(added);
        for (int attempt = 0; attempt < 5 && fake.messages.count(added) == before; ++attempt) {
            // Listing the class again sees what the other copy has added meanwhile.
            chooseEntry(grades, grade - 1);
            chooseEntry(classes, cls - 1);
            if (names->count() > 0) chooseEntry(names, 0);
            for (int k = 0; k < 4; ++k)
                login.findChild<QLineEdit*>(QStringLiteral("nam_%1").arg(k))->setText(parts[k]);
            // The editor open, as the master code opens it: its buttons act only then.
            auto* editor = login.findChild<QWidget*>(QStringLiteral("F"));
            editor->show();
            editor->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
        }
    }
    return int(fake.messages.count(added));
}

int addSkills(FakePlatform& fake, int grade, int count, const QString& tag) {
    SkillCatalogWindow catalog(grade);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 0;
    auto* wording = catalog.findChild<QLineEdit*>(QStringLiteral("tx"));
    int saved = 0;
    for (int i = 1; i <= count; ++i) {
        const qsizetype messages = fake.messages.size();
        wording->setText(QStringLiteral("%1 %2").arg(tag).arg(i));
        catalog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // A save the window takes as done empties the box and says nothing.
        if (fake.messages.size() == messages && wording->text().isEmpty()) ++saved;
    }
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("open")) {
        DesktopPlatform desktop;
        desktop.openDocument(args[2], [] { std::printf("not opened\n"); });
        QTest::qWait(300);
        std::printf("ending\n");
        std::fflush(stdout);
        desktop.endProgram();
    }
    if (args.size() < 6) {
        std::fprintf(stderr,
                     "usage: %s answers|append FOLDER GRADE CLASS COUNT [TAG]\n"
                     "       %s skills FOLDER GRADE COUNT TAG\n"
                     "       %s open PAGE\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    const QString mode = args[1];
    const QString folder = args[2];
    const bool skills = mode == QStringLiteral("skills");
    const int grade = args[3].toInt();
    const int cls = skills ? 0 : args[4].toInt();
    const int count = args[skills ? 4 : 5].toInt();
    const QString tag = args.value(skills ? 5 : 6);

    FakePlatform fake;
    ClockRandom random;
    random.reseed();
    setRandom(&random);
    DataFiles data(folder, QStringLiteral("/dev/null"));
    setDataFiles(&data);

    LoginWindow login;
    SingleInstance instance(
        QDir(folder).filePath(QStringLiteral("lock-%1").arg(QCoreApplication::applicationPid())));
    if (!login.load(instance)) return 3;
    int saved = 0;
    if (skills) {
        saved = addSkills(fake, grade, count, tag);
    } else {
        chooseEntry(login.findChild<QComboBox*>(QStringLiteral("c")), grade - 1);
        chooseEntry(login.findChild<QComboBox*>(QStringLiteral("c1")), cls - 1);
        saved = mode == QStringLiteral("answers") ? answers(login, fake, count)
                                                  : append(login, fake, grade, cls, count, tag);
    }
    std::printf("%d\n", saved);
    return 0;
}
