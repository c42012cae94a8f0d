// What a class results window costs while it stands open: run by hand, prints its figures.
//
//   bench_results_idle [seconds]
//
// It lays out a full class (51 pupils, 40 skills) in a temporary folder and measures, for the
// grade-5 results window with that class chosen:
//   - the paint events and read calls of one reload of an unchanged class, and of a reload
//     after one pupil's answer changed;
//   - the CPU time of one reload, averaged;
//   - the CPU time a minute of the window left open (real timers, for the given seconds),
//     beside a minimal window whose label a 10-second timer rewrites.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "data/DataFiles.h"
#include "results/ClassResultsWindow.h"
#include "results/ResultsWindows.h"

using namespace melvarin;

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Read system calls made so far by this process.
long readCallsSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("syscr:")) return line.mid(6).trimmed().toLong();
    return -1;
}

// Read calls that `work` makes, less those of looking the count up.
template <class Work>
long readCallsOf(Work work) {
    long start = readCallsSoFar();
    const long lookUp = readCallsSoFar() - start;
    start = readCallsSoFar();
    work();
    return readCallsSoFar() - start - lookUp;
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void fullClass(DataFiles& data) {
    for (int n = 1; n <= 40; ++n) {
        SkillRecord s;
        s.setRecNumber(n);
        s.setText(QStringLiteral("مهارة رقم %1").arg(n));
        data.writeSkill(FileNo::CatalogGrade5, n, s);
    }
    data.setSkillCount(5, 40);
    for (int p = 1; p <= 51; ++p) {
        PupilRecord r;
        r.setRecNumber(p);
        r.setText(0, QStringLiteral("طالب"));
        r.setText(1, QString::number(p));
        for (int k = 0; k < 40; ++k) {
            r.setStat(k, Stat::Right, (p + k) % 3);
            r.setStat(k, Stat::Wrong, (p * k) % 4);
        }
        if (p % 7 == 0) r.setCurrentSkill(p % 40 + 1);
        data.writePupil(FileNo::classFile(5, 1), p, r);
    }
}

// CPU milliseconds per minute of the event loop running for `seconds`.
double idleCostPerMinute(int seconds) {
    const double before = cpuMs();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    return (cpuMs() - before) * 60.0 / seconds;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;

    QTemporaryDir dir;
    DataFiles data(dir.path());
    setDataFiles(&data);
    if (data.openDataFiles()) {
        std::fprintf(stderr, "the data files could not be opened\n");
        return 1;
    }
    fullClass(data);

    PaintCounter counter;
    app.installEventFilter(&counter);

    auto window = makeClassResultsWindow(5);
    auto* results = static_cast<ClassResultsWindow*>(window.get());
    window->show();
    auto* cls = window->findChild<QComboBox*>(QStringLiteral("a1"));
    cls->setCurrentIndex(0);
    emit cls->activated(0);
    settle();

    counter.paints = 0;
    long reads = readCallsOf([&] {
        results->tick();
        settle();
    });
    std::printf("reload of an unchanged class: %d paint events, %ld read calls\n", counter.paints,
                reads);

    PupilRecord changed = data.readPupil(FileNo::classFile(5, 1), 3);
    changed.setStat(0, Stat::Right, changed.stat(0, Stat::Right) + 1);
    data.writePupil(FileNo::classFile(5, 1), 3, changed);
    counter.paints = 0;
    reads = readCallsOf([&] {
        results->tick();
        settle();
    });
    std::printf("reload after one answer: %d paint events, %ld read calls\n", counter.paints,
                reads);

    const int reloads = 200;
    const double start = cpuMs();
    for (int i = 0; i < reloads; ++i) {
        results->tick();
        settle();
    }
    std::printf("one reload of an unchanged class: %.3f ms CPU\n", (cpuMs() - start) / reloads);

    counter.paints = 0;
    const double windowCost = idleCostPerMinute(seconds);
    std::printf("results window left open: %.1f ms CPU a minute, %d paint events in %d s\n",
                windowCost, counter.paints, seconds);
    window.reset();
    settle();

    QDialog minimal;
    auto* label = new QLabel(&minimal);
    label->setGeometry(10, 10, 200, 30);
    QTimer labelTimer;
    labelTimer.setInterval(10000);
    QObject::connect(&labelTimer, &QTimer::timeout, label,
                     [label] { label->setText(QTime::currentTime().toString()); });
    labelTimer.start();
    minimal.show();
    settle();
    counter.paints = 0;
    const double minimalCost = idleCostPerMinute(seconds);
    std::printf(
        "minimal window with a 10-second label timer: %.1f ms CPU a minute, %d paint "
        "events in %d s\n",
        minimalCost, counter.paints, seconds);
    std::printf("ratio: %.2f\n", minimalCost > 0 ? windowCost / minimalCost : 0.0);
    setDataFiles(nullptr);
    return 0;
}
