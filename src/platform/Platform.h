#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace melvarin {

class PrintSurface;

// Everything modal or outside the program goes through this one seam, so tests can
// script the answers and never block on a real box, printer or browser.
class Platform {
public:
    virtual ~Platform() = default;

    // A message box with one OK button.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A one-line input box; nullopt when cancelled. `hidden` hides what is typed.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt, bool hidden) = 0;
    // Shows a window modally and returns when it is closed.
    virtual void showModal(QDialog* window) = 0;
    // A printer ready to paint on, or null when none can be had.
    virtual std::unique_ptr<QPrinter> printer(QWidget* parent) = 0;
    // A print job named `jobName` on that printer, or null when none can be begun.
    virtual std::unique_ptr<PrintSurface> startPrintJob(QWidget* parent, const QString& jobName);
    // Opens a document (a page in the browser) and returns at once; `notOpened` is called
    // later, from the event loop, when it turns out that nothing took the document.
    virtual void openDocument(const QString& path, std::function<void()> notOpened) = 0;
    // Ends the program at once. Callers return straight after it.
    virtual void endProgram() = 0;
    // Today's (Gregorian) date and the seconds since midnight.
    virtual QDate today() = 0;
    virtual double secondsSinceMidnight() = 0;
};

Platform& platform();
void setPlatform(Platform* p);

// The desktop versions of the seam.
class DesktopPlatform : public Platform {
public:
    void message(QWidget* parent, const QString& text) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt, bool hidden) override;
    void showModal(QDialog* window) override;
    std::unique_ptr<QPrinter> printer(QWidget* parent) override;
    void openDocument(const QString& path, std::function<void()> notOpened) override;
    void endProgram() override;
    QDate today() override;
    double secondsSinceMidnight() override;
};

}  // namespace melvarin
