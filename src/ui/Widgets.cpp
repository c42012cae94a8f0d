/*
 * Builds the program's standard controls on a parent. Each control is placed by converting twips
 * with twipsRect and given an object name, and findChild lookups such as handOver and labelText
 * reach it later by that name. Box labels and padded cells share styleBoxLabel's border, centring
 * and palette. Wording cells need two calls in order: makeWordingCell stores the base point size
 * in a dynamic property, and showWording later reads that size back before shrinking the font to
 * fit.
 */
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "data/TextUtil.h"
#include "ui/DropDownList.h"

namespace melvarin {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    // A positive width places the label exactly. With width 0 the height is ignored and adjustSize
    // fits the label to the text set just above, so setText must come before it.
    if (width > 0) {
        l->setGeometry(twipsRect(left, top, width, height));
    } else {
        l->adjustSize();
        l->move(twips(left), twips(top));
    }
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(twipsRect(left, top, width, height));
    // In a dialog, an auto-default button becomes the default when it has focus, so Enter would
    // press it; turning this off keeps Enter from clicking the button.
    b->setAutoDefault(false);
    return b;
}

QComboBox* makeDropDown(QWidget* parent, const QString& name, int left, int top, int width,
                        int height) {
    auto* c = new DropDownList(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setGeometry(twipsRect(left, top, width, height));
    return c;
}

void onClickWhileShown(QAbstractButton* button, QObject* context, std::function<void()> action) {
    // The connection lasts as long as both the button and the context. isHidden is read at each
    // click, so hiding the button later silences the action without disconnecting it.
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [button, action = std::move(action)] {
                         if (!button->isHidden()) action();
                     });
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, int left, int top, int width,
                       int height, bool password) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(twipsRect(left, top, width, height));
    if (password) e->setEchoMode(QLineEdit::Password);
    return e;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left,
                     int top, int width, int height) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setGeometry(twipsRect(left, top, width, height));
    return f;
}

void styleBoxLabel(QLabel* label, const QColor& back, const QColor& text) {
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setLayoutDirection(Qt::RightToLeft);
    // Auto-fill makes the widget paint its palette's Window colour behind itself; without it, the
    // back colour set by setBackColour would not show.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    label->setPalette(pal);
    setBackColour(label, back);
}

void setBackColour(QLabel* label, const QColor& back) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    label->setPalette(pal);
}

QLabel* makeBoxLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                     int width, int height, const QColor& back) {
    QLabel* l = makeLabel(parent, name, text, left, top, width, height);
    styleBoxLabel(l, back);
    return l;
}

namespace {
class PaddedTextCell : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        // Only the frame's paint runs, so QLabel never draws the stored, padded text under the
        // trimmed copy drawn below.
        QFrame::paintEvent(event);
        QPainter painter(this);
        // Half an average character is kept clear on each side: with an average width of 7 pixels,
        // the margin is 3 and the room is 6 pixels narrower than the contents.
        const int margin = fontMetrics().averageCharWidth() / 2;
        const QRect room = contentsRect().adjusted(margin, 0, -margin, 0);
        const QString shown =
            fontMetrics().elidedText(trimSpaces(text()), Qt::ElideRight, room.width());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
};
}  // namespace

QLabel* makePaddedTextCell(QWidget* parent, const QString& name, int left, int top, int width,
                           int height, const QColor& back) {
    auto* cell = new PaddedTextCell(parent);
    cell->setObjectName(name);
    cell->setTextFormat(Qt::PlainText);
    cell->setGeometry(twipsRect(left, top, width, height));
    styleBoxLabel(cell, back);
    return cell;
}

QFont smallFont(const QWidget* window, int pointSize) {
    QFont f = window->font();
    f.setPointSize(pointSize);
    return f;
}

namespace {
const char* const kWordingSize = "wordingPointSize";
// A letter's ink may stand out a little past its advance; a wrapped line that fills the cell
// would otherwise put the first letter on the border, or past the edge.
constexpr int kWordingMargin = 2;
// Below this a wording no longer reads; a wording that needs smaller is cut.
constexpr double kSmallestWordingSize = 5;

// Lays the text out wrapped at the room's width. A single word wider than the room shows up as
// excess width, and too many lines show up as excess height.
bool wordingFits(const QLabel* cell, const QFont& font, const QString& text) {
    const QRect room = cell->contentsRect().adjusted(kWordingMargin, kWordingMargin,
                                                     -kWordingMargin, -kWordingMargin);
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(0, 0, room.width(), 0), int(Qt::AlignCenter | Qt::TextWordWrap), text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}
}  // namespace

void makeWordingCell(QLabel* cell, int pointSize) {
    cell->setWordWrap(true);
    // The label's margin matches the room that wordingFits measures (the contents less
    // kWordingMargin on each side), so a fit found there is the fit that gets drawn.
    cell->setMargin(kWordingMargin);
    cell->setFont(smallFont(cell->window(), pointSize));
    cell->setProperty(kWordingSize, pointSize);
}

void showWording(QLabel* cell, const QString& text) {
    QFont font = cell->font();
    // Each call starts again from the size stored by makeWordingCell, so a short wording shown
    // after a long one gets the full size back.
    font.setPointSizeF(cell->property(kWordingSize).toDouble());
    // Shrinks by half a point until the wording fits or the size reaches 5. From 9, a wording that
    // first fits at 7.5 is tried at 9, 8.5, 8 and 7.5; one that never fits is shown at 5 and cut.
    while (font.pointSizeF() > kSmallestWordingSize && !wordingFits(cell, font, text))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    cell->setFont(font);
    cell->setText(text);
}

QScrollBar* makeRecordScroll(QWidget* parent, int left, int top, int width, int height, int start) {
    auto* v = new QScrollBar(Qt::Vertical, parent);
    v->setObjectName(QStringLiteral("v"));
    v->setGeometry(twipsRect(left, top, width, height));
    // The range is set before the value, because a new scroll bar's range is 0 to 99 and would
    // clamp a larger start.
    v->setRange(0, 32767);
    v->setSingleStep(1);
    v->setPageStep(1);
    v->setValue(start);
    return v;
}

void fillOneToSix(QComboBox* list) {
    for (int i = 1; i <= 6; ++i) list->addItem(QString::number(i));
    // Adding to an empty combo box selects the first entry, so the choice is cleared afterwards.
    list->setCurrentIndex(-1);
}

namespace {
// The windows close only by their close box or their own buttons: a stray Escape must not
// end a pupil's test or the program.
class IgnoreEscape : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true consumes the Escape press before the dialog's own key handling, which
        // would otherwise reject the dialog and close it.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void setupWindow(QDialog* window, const QString& name, const QString& caption, int width,
                 int height) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setLayoutDirection(Qt::RightToLeft);
    window->setFixedSize(twips(width), twips(height));
    window->installEventFilter(new IgnoreEscape(window));
}

void handOver(QWidget* window, const QString& name, const QString& grade, const QString& cls,
              const QString& recordText) {
    // The array fixes the order l, c, c1, cm and points at the arguments, which are used only
    // within this call; a label the window lacks is skipped.
    const std::pair<const char*, const QString*> steps[] = {
        {"l", &name}, {"c", &grade}, {"c1", &cls}, {"cm", &recordText}};
    for (const auto& [label, text] : steps)
        if (auto* w = window->findChild<QLabel*>(QLatin1String(label))) w->setText(*text);
}

QString labelText(const QWidget* window, const QString& name) {
    const auto* w = window->findChild<QLabel*>(name);
    // Gives an empty string when no label of that name exists anywhere below the window.
    return w ? w->text() : QString();
}

}  // namespace melvarin
