#pragma once

#include <QString>

namespace melvarin {

// What the printouts need of a printer, in twips (1440 to the inch). A position counts from
// the top edge (y) and the right edge (x) of the printable area; a text begins at its x and
// runs leftwards, its top at y.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    virtual void setRightToLeft(bool on) = 0;
    virtual void setFontName(const QString& family) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void text(int x, int y, const QString& text) = 0;
    // A text that reads left to right whatever the layout, as a web address does: placed as
    // text() places it, but laid out as a left-to-right line, so the characters that end it stay
    // at its right end, and set whole in one font that holds every character of it.
    virtual void leftToRightText(int x, int y, const QString& text) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void newPage() = 0;
    // Sends the job to the printer; false when it did not go (nothing of it was printed).
    virtual bool endJob() = 0;

    // How wide a text prints in the current font, by text() and by leftToRightText(), and how
    // wide and tall the printable area is.
    virtual int textWidth(const QString& text) const = 0;
    virtual int leftToRightTextWidth(const QString& text) const = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
};

}  // namespace melvarin
