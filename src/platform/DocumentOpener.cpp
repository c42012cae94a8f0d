#include "platform/DocumentOpener.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace melvarin {

DocumentOpener::DocumentOpener(QString program, int graceMs)
    : program_(std::move(program)), graceMs_(graceMs) {}

void DocumentOpener::open(const QString& path, std::function<void()> notOpened) const {
    // The process has no parent and is deleted only once it has ended: a QProcess that is
    // destroyed kills its child, and the browser must stay open when the program ends.
    auto* opener = new QProcess;
    opener->setProgram(program_);
    opener->setArguments({QFileInfo(path).absoluteFilePath()});
    opener->setStandardInputFile(QProcess::nullDevice());
    // No pipe to read: what the opener and the browser write goes where the program's own
    // output goes, and nothing of theirs breaks when the program has ended.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    // A session of its own, as a detached start gives: closing the terminal the program was
    // started from does not take the browser with it.
    opener->setChildProcessModifier([] { ::setsid(); });

    QElapsedTimer clock;
    clock.start();
    const int grace = graceMs_;
    // A failure to start and an end are never both signalled, so the teacher is told once.
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, notOpened](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         notOpened();
                         opener->deleteLater();
                     });
    // Finishing reaps the opener; only an early failure is told.
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, notOpened, clock, grace](int code, QProcess::ExitStatus status) {
                         const bool failed = status != QProcess::NormalExit || code != 0;
                         if (failed && clock.elapsed() < grace) notOpened();
                         opener->deleteLater();
                     });
    opener->start();
}

}  // namespace melvarin
