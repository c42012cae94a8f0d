#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/PrintSurface.h"

namespace melvarin::testing {

// One call made on a print surface, as the test reads it back.
struct PrintCall {
    enum Kind { RightToLeft, FontName, FontSize, Text, Line, NewPage, EndJob };
    explicit PrintCall(Kind k, int x1 = 0, int y1 = 0, int x_2 = 0, int y_2 = 0,
                       QString t = QString())
        : kind(k), x(x1), y(y1), x2(x_2), y2(y_2), text(std::move(t)) {}

    Kind kind;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;  // the printed text or the font name
    double size = 0;
    int page = 1;              // the page the call was made on
    bool leftToRight = false;  // a text laid out left to right whatever the layout
};

// A print job as a list of calls.
struct RecordedJob {
    QString name;
    std::vector<PrintCall> calls;
    bool ended = false;

    std::vector<PrintCall> texts() const { return of(PrintCall::Text); }
    std::vector<PrintCall> lines() const { return of(PrintCall::Line); }
    std::vector<PrintCall> of(PrintCall::Kind kind) const;
    int pages() const;
    // The first text call printing exactly `text`; a missing one fails the test.
    PrintCall textCall(const QString& text) const;
};

// A print surface that keeps every call. A text is `charWidth` twips wide per character and
// the page `width` twips wide (A4 less a quarter inch each side) and `height` tall, so a test can
// reckon what fits.
class RecordingPrintSurface : public PrintSurface {
public:
    static constexpr int kA4Width = 11186;

    RecordingPrintSurface(RecordedJob& job, int charWidth, int height, bool endSucceeds,
                          int width = kA4Width)
        : job_(job),
          charWidth_(charWidth),
          width_(width),
          height_(height),
          endSucceeds_(endSucceeds) {}

    void setRightToLeft(bool on) override { add(PrintCall(PrintCall::RightToLeft, on ? 1 : 0)); }
    void setFontName(const QString& family) override;
    void setFontSize(double points) override;
    void text(int x, int y, const QString& text) override;
    void leftToRightText(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void newPage() override;
    bool endJob() override;
    int textWidth(const QString& text) const override { return charWidth_ * int(text.size()); }
    int leftToRightTextWidth(const QString& text) const override { return textWidth(text); }
    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }

private:
    void add(PrintCall call);

    RecordedJob& job_;
    int page_ = 1;
    int charWidth_;
    int width_;
    int height_;
    bool endSucceeds_;
};

}  // namespace melvarin::testing
