#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "platform/DocumentOpener.h"
#include "support/StandInOpener.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
const QString kPage = QStringLiteral("/tmp/صفحة النتائج/re/51.html");
}

// How the opener ends decides whether the document was taken: a failure within the grace is
// told once, a success or a failure after the grace is not. Either way the opener is reaped.
TEST(DocumentOpener, TellsAFailureOnlyWhenTheOpenerEndsInItWithinTheGrace) {
    struct Row {
        const char* name;
        const char* body;
        bool told;
    };
    const Row rows[] = {
        {"no method available", "exit 3", true},
        {"the action failed", "exit 4", true},
        {"killed by a signal", "kill -9 $$", true},
        {"taken", "exit 0", false},
        {"still running past the grace, then failing", "sleep 2.5; exit 4", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandInOpener opener(QString::fromLatin1(row.body));
        int told = 0;
        QElapsedTimer clock;
        clock.start();
        DocumentOpener(QStringLiteral("xdg-open"), 1500).open(kPage, [&told] { ++told; });
        EXPECT_LT(clock.elapsed(), 1000) << "the caller is held";

        QTRY_COMPARE_WITH_TIMEOUT(opener.calls().size(), 1, 5000);
        const StandInOpener::Call call = opener.calls().at(0);
        EXPECT_EQ(call.argument, kPage);
        // Ended and reaped: no zombie is left in the process table.
        QTRY_VERIFY_WITH_TIMEOUT(processGone(call.pid), 5000);
        QTest::qWait(50);
        EXPECT_EQ(told, row.told ? 1 : 0);
    }
}

TEST(DocumentOpener, NoOpenerAtAllIsToldAtOnce) {
    StandInOpener opener(QStringLiteral("exit 0"));
    opener.remove();
    int told = 0;
    DocumentOpener().open(kPage, [&told] { ++told; });
    QTRY_COMPARE_WITH_TIMEOUT(told, 1, 2000);
    QTest::qWait(50);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(opener.calls().isEmpty());
}

// A copy of the program hands a page to an opener that keeps running, as one running the
// browser in the foreground does, and then ends as the program ends (the teacher menu closed).
// The opener goes on, in a session of its own.
TEST(DocumentOpener, TheBrowserOutlivesTheProgram) {
    StandInOpener opener(QStringLiteral("exec sleep 30"));
    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QStringLiteral(MELVARIN_RECORD_WORKER), {QStringLiteral("open"), kPage});
    ASSERT_TRUE(copy.waitForFinished(20000));
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0);
    EXPECT_EQ(copy.readAllStandardOutput(), QByteArray("ending\n"));

    ASSERT_EQ(opener.calls().size(), 1);
    const StandInOpener::Call call = opener.calls().at(0);
    EXPECT_EQ(call.argument, kPage);
    QTest::qWait(200);
    EXPECT_TRUE(processRunning(call.pid));
    // It leads a session of its own: closing the terminal the program ran in leaves it be.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(call.pid));
    ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
    const QByteArray line = stat.readAll();
    // After the command name: state, parent, group, session.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    ASSERT_GT(fields.size(), 3);
    EXPECT_EQ(fields.at(3).toLongLong(), call.pid);
}
