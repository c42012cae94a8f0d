#include "platform/PrinterSurface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRawFont>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "platform/PrintQueue.h"

namespace melvarin {

namespace {
constexpr double kTwipsPerInch = 1440.0;
// Printers cannot print to the paper's very edge; keep at least a quarter inch clear even where
// the printer reports no margin (a PDF file), so the page reads the same on any of them.
constexpr int kLeastMargin = 360;
// A plain rule as thin as a screen pixel, visible on any printer.
constexpr int kRuleWidth = 15;

// The printouts ask for the font of the machines they were laid out on. Where that font is
// missing, an installed font with the same Arabic letters stands in for it.
void substituteArabicFonts() {
    static const bool done = [] {
        QFont::insertSubstitutions(
            QStringLiteral("Arabic Transparent"),
            {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic"),
             QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(done);
}
}  // namespace

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

PrinterSurface::~PrinterSurface() {
    // A job dropped without endJob() is abandoned, never sent half-made.
    if (painter_.isActive()) printer_->abort();
}

std::unique_ptr<PrinterSurface> PrinterSurface::start(std::unique_ptr<QPrinter> printer,
                                                      const QString& jobName) {
    if (!printer) return nullptr;
    substituteArabicFonts();
    std::unique_ptr<PrinterSurface> s(new PrinterSurface(std::move(printer)));
    QPrinter& p = *s->printer_;
    s->title_ = jobName;
    if (p.outputFormat() == QPrinter::NativeFormat) {
        s->spool_ = std::make_unique<QTemporaryDir>();
        if (!s->spool_->isValid()) return nullptr;
        s->queue_ = p.printerName();
        const bool fullPage = p.fullPage();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(s->spool_->filePath(QStringLiteral("job.pdf")));
        p.setFullPage(fullPage);
    }
    p.setDocName(jobName);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    if (!s->painter_.begin(&p)) return nullptr;

    const int res = s->printer_->resolution();
    const QPageLayout layout = s->printer_->pageLayout();
    const QMarginsF margins = layout.marginsPixels(res).toMarginsF();
    const double least = kLeastMargin * res / kTwipsPerInch;
    const QRectF paper = layout.fullRectPixels(res);
    // With a full-page printer the painter's origin is the paper's corner.
    s->area_ =
        paper.adjusted(std::max(margins.left(), least), std::max(margins.top(), least),
                       -std::max(margins.right(), least), -std::max(margins.bottom(), least));
    QPen pen(Qt::black);
    pen.setWidthF(s->toDevice(kRuleWidth));
    s->painter_.setPen(pen);
    return s;
}

double PrinterSurface::toDevice(int twips) const {
    return twips * printer_->resolution() / kTwipsPerInch;
}

QPointF PrinterSurface::at(int x, int y) const {
    const double across = toDevice(x);
    return {rightToLeft_ ? area_.right() - across : area_.left() + across,
            area_.top() + toDevice(y)};
}

Qt::LayoutDirection PrinterSurface::direction() const {
    return rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight;
}

void PrinterSurface::setRightToLeft(bool on) {
    rightToLeft_ = on;
    painter_.setLayoutDirection(direction());
}

void PrinterSurface::setFontName(const QString& family) {
    font_.setFamily(family);
    painter_.setFont(font_);
}

void PrinterSurface::setFontSize(double points) {
    font_.setPointSizeF(points);
    painter_.setFont(font_);
}

void PrinterSurface::text(int x, int y, const QString& text) {
    paintText(x, y, text, font_, direction());
}

void PrinterSurface::leftToRightText(int x, int y, const QString& text) {
    paintText(x, y, text, fontHolding(text), Qt::LeftToRight);
}

void PrinterSurface::paintText(int x, int y, const QString& text, const QFont& font,
                               Qt::LayoutDirection reading) {
    const QPointF p = at(x, y);
    // A text's place is its top, and its base line stands 0.905 of the size below it whatever
    // the ascent of the font that prints it: the printouts' positions are laid out for that.
    const QFontMetricsF metrics(font, printer_.get());
    const double em = font.pointSizeF() * printer_->resolution() / 72.0;
    const double top = p.y() + 0.905 * em - metrics.ascent();
    const double width = area_.width() * 4;  // room enough: a text is never wrapped or clipped
    const QRectF box = rightToLeft_ ? QRectF(p.x() - width, top, width, area_.height())
                                    : QRectF(p.x(), top, width, area_.height());
    // Absolute: a right-to-left painter would otherwise mirror the side once more.
    const Qt::Alignment side = (rightToLeft_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    painter_.setFont(font);
    painter_.setLayoutDirection(reading);
    painter_.drawText(box, int(side | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), text);
    painter_.setFont(font_);
    painter_.setLayoutDirection(direction());
}

// The font of a line that reads left to right: the current family, or the first of the fonts
// standing in for it, that holds every character of the text and of printable ASCII. A
// character the font lacks would come from a fallback font, on a base line of its own; and
// with ASCII held, the pieces of one web address all come out in the same font.
QFont PrinterSurface::fontHolding(const QString& text) const {
    QString wanted = text;
    for (char16_t c = 0x20; c < 0x7f; ++c) wanted += QChar(c);
    const QList<uint> characters = wanted.toUcs4();
    for (const QString& family : QStringList{font_.family()} + QFont::substitutes(font_.family())) {
        QFont candidate = font_;
        candidate.setFamily(family);
        const QRawFont raw = QRawFont::fromFont(candidate);
        if (raw.isValid() && std::all_of(characters.begin(), characters.end(),
                                         [&raw](uint c) { return raw.supportsCharacter(c); }))
            return candidate;
    }
    return font_;
}

void PrinterSurface::line(int x1, int y1, int x2, int y2) {
    painter_.drawLine(at(x1, y1), at(x2, y2));
}

void PrinterSurface::newPage() {
    printer_->newPage();
}

bool PrinterSurface::endJob() {
    if (!painter_.isActive()) return false;
    if (!painter_.end()) return false;
    const QPrinter::PrinterState state = printer_->printerState();
    if (state == QPrinter::Error || state == QPrinter::Aborted) return false;
    return !spool_ || submit();
}

bool PrinterSurface::submit() {
    QString why;
    const int job = submitToPrintQueue(queue_, printer_->outputFileName(), title_, &why);
    if (job == 0) qWarning().noquote() << "the print queue did not take the job:" << why;
    return job > 0;
}

int PrinterSurface::textWidth(const QString& text) const {
    return widthIn(font_, text);
}

int PrinterSurface::leftToRightTextWidth(const QString& text) const {
    return widthIn(fontHolding(text), text);
}

int PrinterSurface::widthIn(const QFont& font, const QString& text) const {
    const QFontMetricsF metrics(font, printer_.get());
    return int(std::ceil(metrics.horizontalAdvance(text) * kTwipsPerInch / printer_->resolution()));
}

int PrinterSurface::pageWidth() const {
    return toTwips(area_.width());
}

int PrinterSurface::pageHeight() const {
    return toTwips(area_.height());
}

int PrinterSurface::toTwips(double device) const {
    return int(device * kTwipsPerInch / printer_->resolution());
}

}  // namespace melvarin
