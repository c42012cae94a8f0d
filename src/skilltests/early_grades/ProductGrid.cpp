/*
 * Builds and marks times-table grids: makeProductGrid fills sixteen factors from two shuffles of
 * 2..9, the frame shows them in labels laid out in eight rows, and judging works out each row's
 * product from the label captions and compares it with that row's box. judge stores the first
 * wrong row, which answerRecorded then highlights and focuses. answerPressed clears every
 * highlight before the next judgement, so only the latest wrong row stays marked.
 */
#include "skilltests/early_grades/ProductGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "data/NumericText.h"
#include "skilltests/first_half/KindControls.h"
#include "skilltests/frame/ShufflePool.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

const QString kLearnTheTable = QStringLiteral("احفظ جدول الضرب");

// Where the factors of each row stand: beside "=" (inner) and beyond "x" (outer).
constexpr int kInner[ProductGridQuestion::kRows] = {8, 9, 2, 3, 12, 13, 6, 7};
// Together with kInner, row i always pairs labels i and i + 8: in rows 0, 1, 4 and 5 the
// multiplied factor (label i) stands beyond "x", in rows 2, 3, 6 and 7 beside "=", e.g. row 2 puts
// label 2 beside "=" and label 10 beyond "x".
constexpr int kOuter[ProductGridQuestion::kRows] = {0, 1, 10, 11, 4, 5, 14, 15};

// The grid's top-left corner, in twips from the question area's: a little in from the corner.
constexpr int kLeft = 3000;
constexpr int kTop = 480;

// The frame round a wrong row: a broad dark red border, hatched inside.
class RowHighlight : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor darkRed(192, 0, 0);
        painter.fillRect(rect(), QBrush(darkRed, Qt::BDiagPattern));
        painter.setPen(QPen(darkRed, 4));
        // The pen is 4 pixels wide and the rectangle is inset by 2, so the whole border falls
        // inside the widget.
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
    }
};

}  // namespace

// The first half scales each shuffled value by its row's multiplier, and the second half uses 1.
// For example, multiplier 10 and a shuffled 7 give factor 0 = 70, and with factor 8 = 4, row 0
// asks for 280.
ProductGridQuestion makeProductGrid(
    ShufflePool& pool, Random& random,
    const std::array<int, ProductGridQuestion::kRows>& multipliers) {
    ProductGridQuestion q;
    for (int half = 0; half < 2; ++half) {
        pool.shuffle(2, 9, random);
        pool.shuffleIndex = 0;
        for (int i = 0; i < ProductGridQuestion::kRows; ++i) {
            const int multiplier = half == 0 ? multipliers[i] : 1;
            q.factors[half * ProductGridQuestion::kRows + i] = multiplier * pool.take();
            ++pool.shuffleIndex;
        }
        if (half == 0) pool.shuffleIndex = 0;
    }
    return q;
}

// Rows are checked from the top, stopping at the first miss. A caption or typed entry missing from
// its list comes back from value() as an empty string.
int firstWrongProduct(const QStringList& factorCaptions, const QStringList& typed) {
    for (int i = 0; i < ProductGridQuestion::kRows; ++i) {
        const double expected = numericValue(factorCaptions.value(i + ProductGridQuestion::kRows)) *
                                numericValue(factorCaptions.value(i));
        if (!sameNumber(typed.value(i), expected)) return i;
    }
    return -1;
}

ProductGridFrame::ProductGridFrame(QWidget* parent, const ProductGridKind& kind)
    : QuestionFrame(parent), multipliers_(kind.multipliers) {
    setupKindFrame(this, QLatin1String(kind.frame));
    setTitle(QLatin1String(kind.caption));
    for (int i = 0; i < ProductGridQuestion::kRows; ++i) {
        // Each highlight covers one row, 600 twips below the last, and lets mouse events pass
        // through to the box beneath it. It stays hidden until a wrong answer is recorded.
        auto* highlight = new RowHighlight(this);
        highlight->setObjectName(arrayName(QLatin1String(kind.highlights), i));
        highlight->setGeometry(twipsRect(kLeft + 960, kTop + 120 + 600 * i, 6375, 735));
        highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
        highlight->hide();
        highlights_ << highlight;
    }
    // All sixteen labels are made first and are placed row by row below, through kInner and
    // kOuter.
    for (int f = 0; f < 2 * ProductGridQuestion::kRows; ++f)
        factors_ << makeNumberLabel(this, arrayName(QLatin1String(kind.factors), f), 1455, 480);
    for (int i = 0; i < ProductGridQuestion::kRows; ++i) {
        const int top = kTop + 240 + 600 * i;
        // Rows 5 to 7 set their two factors a little further apart, and row 6 also drops its outer
        // factor 120 twips lower.
        const bool lower = i >= 5;
        factors_[kInner[i]]->move(twips(kLeft + (lower ? 3000 : 3120)), twips(top));
        factors_[kOuter[i]]->move(twips(kLeft + (lower ? 5640 : 5520)),
                                  twips(i == 6 ? top + 120 : top));
        boxes_ << makeTextBox(this, arrayName(QLatin1String(kind.boxes), i), kLeft + 1320, top,
                              1095, 495);
        // The sign labels take their index from kind.signs, not from the row number.
        makeCentredLabel(this, arrayName(QStringLiteral("Label3"), kind.signs[i]),
                         QStringLiteral("="), kLeft + 2640, top, 360, 480);
        makeCentredLabel(this, arrayName(QStringLiteral("Label2"), kind.signs[i]),
                         QStringLiteral("x"), kLeft + 4800, top, 495, 480);
    }
    addAnswerButton(QLatin1String(kind.button), kLeft + 5040, kTop + 5280, 2175, 855);
}

void ProductGridFrame::generate(QuestionContext& context) {
    show();
    const ProductGridQuestion q = makeProductGrid(context.pool, context.random, multipliers_);
    // factors_ holds one label for each entry of q.factors, so index f maps a label straight to
    // its factor.
    for (int f = 0; f < factors_.size(); ++f) showNumber(factors_[f], q.factors[f]);
}

void ProductGridFrame::answerPressed() {
    for (QWidget* highlight : highlights_) highlight->hide();
}

Verdict ProductGridFrame::judge(QuestionContext&) {
    QStringList captions;
    // The captions as displayed are the reference, not the generated question.
    for (const QLabel* factor : factors_) captions << factor->text();
    // Kept for answerRecorded, which highlights this row when the verdict is wrong.
    wrongRow_ = firstWrongProduct(captions, boxTexts(boxes_));
    return verdictOf(wrongRow_ < 0);
}

AnswerRecording ProductGridFrame::recording() const {
    // A wrong grid counts alone; a right one adds the whole time spent on the grid.
    return {.wrongStoresSecondsAndDate = false,
            .rightAddsSeconds = true,
            .wrongMessage = kLearnTheTable};
}

void ProductGridFrame::answerRecorded(bool right) {
    if (right) return;
    // Relies on judge having run for this answer: a wrong verdict there leaves wrongRow_ between 0
    // and 7.
    highlights_[wrongRow_]->show();
    boxes_[wrongRow_]->setFocus();
}

}  // namespace melvarin
