#include "support/StandInOpener.h"

#include <signal.h>

#include <QFile>

namespace melvarin::testing {

StandInOpener::StandInOpener(const QString& body) : oldPath_(qgetenv("PATH")) {
    QFile script(dir_.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\necho \"$$ $1\" >> '" + log().toUtf8() + "'\n" + body.toUtf8() + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir_.path().toUtf8() + ':' + oldPath_);
}

StandInOpener::~StandInOpener() {
    // Each stand-in leads a session of its own, so its whole group goes, a sleep it runs too.
    for (const Call& call : calls())
        if (processRunning(call.pid)) ::kill(-pid_t(call.pid), SIGKILL);
    qputenv("PATH", oldPath_);
}

QList<StandInOpener::Call> StandInOpener::calls() const {
    QList<Call> calls;
    QFile file(log());
    if (!file.open(QIODevice::ReadOnly)) return calls;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space < 0) continue;
        calls.append({line.left(space).toLongLong(), QString::fromUtf8(line.mid(space + 1))});
    }
    return calls;
}

void StandInOpener::remove() {
    QFile::remove(dir_.filePath(QStringLiteral("xdg-open")));
    qputenv("PATH", dir_.path().toUtf8());
}

namespace {
// The state letter of /proc/<pid>/stat, which follows the parenthesised command name; 0 when
// the process has no entry.
char processState(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}
}  // namespace

bool processRunning(qint64 pid) {
    const char state = processState(pid);
    return state != 0 && state != 'Z' && state != 'X';
}

bool processGone(qint64 pid) {
    return processState(pid) == 0;
}

}  // namespace melvarin::testing
