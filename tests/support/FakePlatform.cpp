/*
 * Implements the fake platform: each call is recorded in a public list before any scripted answer
 * is taken, and answers come off queues in the order the test pushed them. ScriptedRandom::next
 * hands out queued draws the same way.
 */
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrinter>

namespace melvarin::testing {

// Installs this fake as the platform for its lifetime; the destructor clears it again.
FakePlatform::FakePlatform() {
    setPlatform(this);
}
FakePlatform::~FakePlatform() {
    setPlatform(nullptr);
}

void FakePlatform::message(QWidget*, const QString& text) {
    messages.append(text);
    if (onMessage) onMessage(text);
}

// Prompt and hidden flag are recorded first, so even an unscripted box is seen; a queued nullopt
// comes back as no answer.
std::optional<QString> FakePlatform::input(QWidget*, const QString& prompt, bool hidden) {
    prompts.append(prompt);
    hiddenInputs.push_back(hidden);
    if (inputs_.empty()) {
        ADD_FAILURE() << "input box without a scripted answer: " << prompt.toStdString();
        return std::nullopt;
    }
    // Taken apart rather than copied whole: the optimizer takes a copied optional text for
    // one that may be used unset.
    const bool answered = inputs_.front().has_value();
    const QString text = inputs_.front().value_or(QString());
    inputs_.pop_front();
    if (!answered) return std::nullopt;
    return text;
}

// The action is popped before it runs, so a modal it opens takes the next queued action. The
// window is shown for the action and hidden after it.
void FakePlatform::showModal(QDialog* window) {
    modalWindows.append(window->objectName());
    if (modals_.empty()) return;
    auto action = std::move(modals_.front());
    modals_.pop_front();
    window->show();
    action(window);
    window->hide();
}

std::unique_ptr<QPrinter> FakePlatform::printer(QWidget*) {
    if (systemPrinter) {
        auto p = DesktopPlatform().printer(nullptr);
        if (p) {
            ++printers;
            if (onPrinter) onPrinter(printers);
        }
        return p;
    }
    if (printPdfPath.isEmpty()) return nullptr;
    // Numbers start at 1: with the path out%1.pdf, the second printer writes out2.pdf.
    ++printers;
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(printPdfPath.contains(QLatin1String("%1")) ? printPdfPath.arg(printers)
                                                                    : printPdfPath);
    p->setFullPage(true);
    return p;
}

std::unique_ptr<PrintSurface> FakePlatform::startPrintJob(QWidget* parent, const QString& jobName) {
    if (!recordPrints) return Platform::startPrintJob(parent, jobName);
    // printJobs is a deque, so the surface's reference to back() stays valid as later jobs are
    // added. With acceptedPrints 1, the first job (size 1) is accepted and the second is refused.
    printJobs.push_back({jobName, {}, false});
    return std::make_unique<RecordingPrintSurface>(
        printJobs.back(), printCharWidth, printPageHeight,
        acceptedPrints < 0 || int(printJobs.size()) <= acceptedPrints);
}

void FakePlatform::openDocument(const QString& path, std::function<void()> notOpened) {
    openedDocuments.append(path);
    // Without an opener, notOpened is never called.
    if (opener) opener->open(path, std::move(notOpened));
}

double ScriptedRandom::next() {
    if (values_.empty()) {
        ADD_FAILURE() << "random draw without a scripted value";
        return 0.0;
    }
    const double v = values_.front();
    values_.pop_front();
    return v;
}

}  // namespace melvarin::testing
