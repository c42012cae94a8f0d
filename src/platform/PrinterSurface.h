#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QTemporaryDir>
#include <memory>

#include "platform/PrintSurface.h"

class QPrinter;

namespace melvarin {

// A print job on a QPrinter: A4, painted in high resolution, positions converted with the
// printer's resolution. The job reaches the printer only when it ends. A job for a queue of the
// system's print scheduler is painted into a PDF file and handed to the queue at the end, so the
// program learns whether the queue took it: printing straight to the queue, the scheduler's
// refusal goes unheard.
class PrinterSurface : public PrintSurface {
public:
    // Starts a job named `jobName`; null when the printer cannot begin one.
    static std::unique_ptr<PrinterSurface> start(std::unique_ptr<QPrinter> printer,
                                                 const QString& jobName);
    ~PrinterSurface() override;

    void setRightToLeft(bool on) override;
    void setFontName(const QString& family) override;
    void setFontSize(double points) override;
    void text(int x, int y, const QString& text) override;
    void leftToRightText(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void newPage() override;
    bool endJob() override;
    int textWidth(const QString& text) const override;
    int leftToRightTextWidth(const QString& text) const override;
    int pageWidth() const override;
    int pageHeight() const override;

private:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    double toDevice(int twips) const;
    int toTwips(double device) const;
    QPointF at(int x, int y) const;
    // The direction the printout is laid out in, and so its texts.
    Qt::LayoutDirection direction() const;
    void paintText(int x, int y, const QString& text, const QFont& font,
                   Qt::LayoutDirection reading);
    int widthIn(const QFont& font, const QString& text) const;
    QFont fontHolding(const QString& text) const;

    bool submit();

    std::unique_ptr<QPrinter> printer_;
    // Holds the job's PDF until the queue has it; null when the printer writes a file itself.
    std::unique_ptr<QTemporaryDir> spool_;
    QString queue_;  // the queue the job goes to; empty: the default one
    QString title_;
    QPainter painter_;
    QRectF area_;  // the printable area in device pixels
    QFont font_;
    bool rightToLeft_ = false;
};

}  // namespace melvarin
