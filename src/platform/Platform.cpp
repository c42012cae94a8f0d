/*
 * Keeps the one Platform the program calls through: setPlatform stores it and platform() returns
 * it. Also holds the desktop versions, which show message and input boxes with Arabic buttons
 * titled by the application's display name. A full-page high-resolution printer is given only
 * while a default printer exists. Documents go to a DocumentOpener, and the date and time come
 * from the system clock. startPrintJob begins its job on whatever printer() returns.
 */
#include "platform/Platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <cstdlib>

#include "platform/DocumentOpener.h"
#include "platform/PrinterSurface.h"

namespace melvarin {

namespace {
Platform* g_platform = nullptr;

// The boxes speak Arabic like every other text of the program, whatever the system's language.
QString okText() {
    return QStringLiteral("موافق");
}
}  // namespace

Platform& platform() {
    // setPlatform must run before the first call; the assert checks this only in debug builds.
    Q_ASSERT(g_platform);
    return *g_platform;
}
void setPlatform(Platform* p) {
    g_platform = p;
}

std::unique_ptr<PrintSurface> Platform::startPrintJob(QWidget* parent, const QString& jobName) {
    return PrinterSurface::start(printer(parent), jobName);
}

void DesktopPlatform::message(QWidget* parent, const QString& text) {
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationDisplayName());
    // Plain text keeps message text from ever being taken as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(okText());
    box.exec();
}

std::optional<QString> DesktopPlatform::input(QWidget* parent, const QString& prompt, bool hidden) {
    QInputDialog box(parent);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setLabelText(prompt);
    box.setTextEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    box.setOkButtonText(okText());
    box.setCancelButtonText(QStringLiteral("الغاء"));
    // Cancelling gives nullopt, so an empty answer stays apart from no answer.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

void DesktopPlatform::showModal(QDialog* window) {
    window->exec();
}

std::unique_ptr<QPrinter> DesktopPlatform::printer(QWidget*) {
    if (QPrinterInfo::defaultPrinter().isNull()) return nullptr;
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setFullPage(true);
    return p;
}

void DesktopPlatform::openDocument(const QString& path, std::function<void()> notOpened) {
    DocumentOpener().open(path, std::move(notOpened));
}

void DesktopPlatform::endProgram() {
    // Every record write has already reached its file, so nothing is lost here.
    std::exit(0);
}

QDate DesktopPlatform::today() {
    return QDate::currentDate();
}

double DesktopPlatform::secondsSinceMidnight() {
    // Example: 01:00:00.500 gives 3600.5.
    return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
}

}  // namespace melvarin
