#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/DocumentOpener.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "support/RecordingPrintSurface.h"

namespace melvarin::testing {

// A scripted stand-in for every modal and outside call. Answers are queued by the test;
// a call with no scripted answer fails the test instead of blocking.
class FakePlatform : public Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    // Recorded calls.
    QStringList messages;
    QStringList prompts;
    QStringList modalWindows;  // object names, in order shown
    QStringList openedDocuments;
    int endCount = 0;
    QString printPdfPath;        // where printer() prints, "%1" the job's number; empty: no printer
    int printers = 0;            // printers handed out
    bool systemPrinter = false;  // hand out the system's default printer instead
    // Called with the printer's number once it is handed out, before anything is painted.
    std::function<void(int)> onPrinter;

    // With recordPrints set, print jobs are kept as calls in printJobs instead of painted; the
    // first acceptedPrints of them reach the printer and the rest are refused (-1: none refused).
    bool recordPrints = false;
    int acceptedPrints = -1;
    int printCharWidth = 100;
    int printPageHeight = 16118;  // A4 less a quarter inch all round
    std::deque<RecordedJob> printJobs;

    // Scripted answers.
    void queueInput(std::optional<QString> answer) { inputs_.push_back(std::move(answer)); }
    // Runs while a window is shown modally; with none queued the window just returns.
    void queueModal(std::function<void(QDialog*)> action) { modals_.push_back(std::move(action)); }
    // Called on each message as it is shown (for example to look at the screen then).
    std::function<void(const QString&)> onMessage;

    QDate todayDate{2016, 12, 14};
    double seconds = 36000.0;
    // Set, documents go to this real opener, and how it ends decides whether it says so;
    // unset, every document counts as taken.
    std::optional<DocumentOpener> opener;

    void message(QWidget* parent, const QString& text) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt, bool hidden) override;
    void showModal(QDialog* window) override;
    std::unique_ptr<QPrinter> printer(QWidget* parent) override;
    std::unique_ptr<PrintSurface> startPrintJob(QWidget* parent, const QString& jobName) override;
    void openDocument(const QString& path, std::function<void()> notOpened) override;
    void endProgram() override { ++endCount; }
    QDate today() override { return todayDate; }
    double secondsSinceMidnight() override { return seconds; }

    std::vector<bool> hiddenInputs;

private:
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::function<void(QDialog*)>> modals_;
};

// Draws given by the test, in order; running out fails the test.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    void queue(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    void queue(double v) { values_.push_back(v); }
    double next() override;
    void reseed() override { ++reseeds; }
    int reseeds = 0;
    size_t remaining() const { return values_.size(); }

private:
    std::deque<double> values_;
};

}  // namespace melvarin::testing
