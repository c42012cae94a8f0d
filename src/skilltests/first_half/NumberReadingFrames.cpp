/*
 * Builds the number-reading frames from their layout structs and connects them to the question
 * functions. Each constructor creates its named controls at twip places and adds the answer
 * button. generate shows the frame, draws a new question and puts it on the controls. judge reads
 * what the pupil typed or chose and hands it to the matching judge function. The question is kept
 * in the frame between generate and judge, so judge relies on generate having run first.
 */
#include "skilltests/first_half/NumberReadingFrames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "skilltests/first_half/KindControls.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// Digit i stands for place 10^i: the units at the right end, the rest leftwards.
constexpr int kDigitStep = 360;

QList<QLabel*> makeDigitRow(QWidget* parent, const QString& name, int firstIndex, int count,
                            int unitsLeft, int top) {
    QList<QLabel*> row;
    // With the digit-value defaults (firstDigit 5, unitsLeft 9600), digit 0 is a(5) at 9600 and
    // digit 8 is a(13) at 9600 − 8 × 360 = 6720.
    for (int i = 0; i < count; ++i)
        row << makeDigitBox(parent, arrayName(name, firstIndex + i), unitsLeft - kDigitStep * i,
                            top);
    return row;
}

void showDigitRow(const QList<QLabel*>& boxes, const DigitRow& row, const QLabel* normal) {
    // Every box is first set back to the normal colour, so the last question's coloured digit does
    // not stay coloured. row must hold at least as many digits as there are boxes, and place must
    // index one of the boxes.
    for (int i = 0; i < boxes.size(); ++i) {
        colourDigitBox(boxes[i], false, normal);
        boxes[i]->setText(QString::number(row.digits.at(i)));
    }
    colourDigitBox(boxes.at(row.place), true);
}

QLabel* makeCentredAt(QWidget* parent, const QString& name, const QString& text,
                      const QRect& place) {
    return makeCentredLabel(parent, name, text, place.x(), place.y(), place.width(),
                            place.height());
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QRect& place) {
    return makeTextBox(parent, name, place.x(), place.y(), place.width(), place.height());
}

}  // namespace

NumberFromWordsFrame::NumberFromWordsFrame(QWidget* parent, const WordsFrameLayout& layout)
    : QuestionFrame(parent), draw_(layout.draw) {
    setupKindFrame(this, layout.frame);
    makeCentredAt(this, layout.instruction, layout.instructionText, layout.instructionRect);
    words_ = makeCentredAt(this, layout.words, QString(), layout.wordsRect);
    // A long number in words takes more than one line inside the label's rectangle.
    words_->setWordWrap(true);
    answer_ = makeBox(this, layout.answerBox, layout.answerRect);
    const QRect& b = layout.buttonRect;
    addAnswerButton(layout.button, b.x(), b.y(), b.width(), b.height());
}

void NumberFromWordsFrame::generate(QuestionContext& context) {
    show();
    // draw_ is the layout's function, so each window draws its numbers its own way.
    question_ = draw_(context.random);
    words_->setText(question_.words);
}

Verdict NumberFromWordsFrame::judge(QuestionContext&) {
    return judgeNumberFromWords(question_, answer_->text());
}

std::vector<PlaceOption> grade5PlaceOptions() {
    // Each cell of the grid names the place whose option it holds.
    constexpr int grid[3][3] = {{0, 5, 6}, {3, 1, 7}, {4, 8, 2}};
    constexpr int columnLeft[3] = {6120, 4080, 2040};  // right, middle, left
    std::vector<PlaceOption> options;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int place = grid[row][column];
            options.push_back(
                {place, columnLeft[column], 1080 + 720 * row, place, 1620, placeNames().at(place)});
        }
    return options;
}

PlaceValueChoiceFrame::PlaceValueChoiceFrame(QWidget* parent, const PlaceValueLayout& layout)
    : QuestionFrame(parent), shape_(layout.shape) {
    setupKindFrame(this, QStringLiteral("F5"));
    makeCentredAt(this, QStringLiteral("Label14"),
                  QStringLiteral("اختر القيمه المنزليه الصحيحه لرقم الملون في العدد"),
                  kInstructionPlace);
    digits_ = makeDigitRow(this, QStringLiteral("ss"), 0, shape_.count, layout.unitsLeft, 1080);
    const QRect& b = layout.buttonRect;
    addAnswerButton(QStringLiteral("Command5"), b.x(), b.y(), b.width(), b.height());
    // Each radio button is stored with its place, so judge can turn the checked button back into a
    // place number.
    for (const PlaceOption& o : layout.options)
        options_.append(
            {o.place, makeCaptionedOption(this, arrayName("o", o.place), arrayName("ll", o.label),
                                          o.name, o.left, o.top, o.labelWidth)});
}

void PlaceValueChoiceFrame::generate(QuestionContext& context) {
    show();
    question_ = generatePlaceValueChoice(context.random, shape_);
    showDigitRow(digits_, question_.row, context.digitBackground);
}

Verdict PlaceValueChoiceFrame::judge(QuestionContext&) {
    // If no option is checked, chosen stays -1, which judgePlaceValueChoice counts as wrong. If
    // more than one is checked, the last in the list wins.
    int chosen = -1;
    for (const auto& [place, option] : options_)
        if (option->isChecked()) chosen = place;
    return judgePlaceValueChoice(question_, chosen);
}

DigitValueFrame::DigitValueFrame(QWidget* parent, const DigitValueLayout& layout)
    : QuestionFrame(parent), shape_(layout.shape) {
    setupKindFrame(this, layout.frame);
    makeCentredAt(this, layout.instruction,
                  QStringLiteral("اكتب مايدل عليه الرقم الملون  في العدد الاسفل"),
                  layout.instructionRect);
    digits_ = makeDigitRow(this, layout.digits, layout.firstDigit, shape_.count, layout.unitsLeft,
                           layout.digitsTop);
    answer_ = makeBox(this, layout.answerBox, layout.answerRect);
    const QRect& b = layout.buttonRect;
    addAnswerButton(layout.button, b.x(), b.y(), b.width(), b.height());
}

void DigitValueFrame::generate(QuestionContext& context) {
    show();
    question_ = generateDigitValue(context.random, shape_);
    showDigitRow(digits_, question_.row, context.digitBackground);
}

Verdict DigitValueFrame::judge(QuestionContext&) {
    return judgeDigitValue(question_, answer_->text());
}

}  // namespace melvarin
