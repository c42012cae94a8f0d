#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace melvarin::testing {

// A stand-in for the desktop's opener, first on PATH for as long as it lives: a shell script
// named xdg-open that notes its process id and its argument in a log, then runs `body` (a
// line of shell: "exit 3", "exec sleep 30", ...).
class StandInOpener {
public:
    explicit StandInOpener(const QString& body);
    // Puts PATH back and ends every stand-in still running, with what it started.
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    struct Call {
        qint64 pid;
        QString argument;
    };
    QList<Call> calls() const;
    QString log() const { return dir_.filePath(QStringLiteral("opened.log")); }
    // A PATH that holds no opener at all: the stand-in's folder with the script removed.
    void remove();

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

// The process exists and has not ended (a zombie has ended).
bool processRunning(qint64 pid);
// Nothing is left of the process, not even a zombie waiting to be reaped.
bool processGone(qint64 pid);

}  // namespace melvarin::testing
