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
constexpr int kUnitsLeft = 9600;
constexpr int kDigitStep = 360;

std::array<QLabel*, 9> makeDigitRow(QWidget* parent, const char* name, int firstIndex, int top) {
    std::array<QLabel*, 9> row{};
    for (int i = 0; i < 9; ++i)
        row[i] =
            makeDigitBox(parent, arrayName(name, firstIndex + i), kUnitsLeft - kDigitStep * i, top);
    return row;
}

void showDigitRow(const std::array<QLabel*, 9>& boxes, const DigitRow& row) {
    for (int i = 0; i < 9; ++i) {
        colourDigitBox(boxes[i], false);
        boxes[i]->setText(QString::number(row.digits[i]));
    }
    colourDigitBox(boxes[row.place], true);
}

QLabel* makeInstruction(QWidget* parent, const char* name, const QString& text) {
    return makeCentredLabel(parent, QLatin1String(name), text, 720, 360, 9000, 375);
}

}  // namespace

NumberFromWordsFrame::NumberFromWordsFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("f3"));
    makeInstruction(this, "Label12", QStringLiteral("بعد قراءة العدد المكتوب اكتبه رقما"));
    words_ = makeCentredLabel(this, QStringLiteral("a_4"), QString(), 4440, 1080, 6000, 900);
    words_->setWordWrap(true);
    answer_ = makeTextBox(this, QStringLiteral("Te4"), 2280, 1290, 1935, 495);
    addAnswerButton(QStringLiteral("Command4"), 360, 1230);
}

void NumberFromWordsFrame::generate(QuestionContext& context) {
    show();
    question_ = generateNumberFromWords(context.random);
    words_->setText(question_.words);
}

Verdict NumberFromWordsFrame::judge(QuestionContext&) {
    return judgeNumberFromWords(question_, answer_->text());
}

PlaceValueChoiceFrame::PlaceValueChoiceFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("F5"));
    makeInstruction(this, "Label14",
                    QStringLiteral("اختر القيمه المنزليه الصحيحه لرقم الملون في العدد"));
    digits_ = makeDigitRow(this, "ss", 0, 1080);
    addAnswerButton(QStringLiteral("Command5"), 7920, 1920);

    // The grid does not follow the places: each cell names the place whose option it holds.
    constexpr int grid[3][3] = {{0, 5, 6}, {3, 1, 7}, {4, 8, 2}};
    constexpr int columnLeft[3] = {6120, 4080, 2040};  // right, middle, left
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int place = grid[row][column];
            options_[place] = makeCaptionedOption(this, arrayName("o", place),
                                                  arrayName("ll", place), placeNames().at(place),
                                                  columnLeft[column], 1080 + 720 * row, 1620);
        }
    }
}

void PlaceValueChoiceFrame::generate(QuestionContext& context) {
    show();
    question_ = generatePlaceValueChoice(context.random);
    showDigitRow(digits_, question_.row);
}

Verdict PlaceValueChoiceFrame::judge(QuestionContext&) {
    int chosen = -1;
    for (int i = 0; i < 9; ++i)
        if (options_[i]->isChecked()) chosen = i;
    return judgePlaceValueChoice(question_, chosen);
}

DigitValueFrame::DigitValueFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("F4"));
    makeInstruction(this, "Label13",
                    QStringLiteral("اكتب مايدل عليه الرقم الملون  في العدد الاسفل"));
    digits_ = makeDigitRow(this, "a", 5, 1320);
    answer_ = makeTextBox(this, QStringLiteral("Te5"), 4440, 1260, 1935, 495);
    addAnswerButton(QStringLiteral("Command1"), 1080, 1260);
}

void DigitValueFrame::generate(QuestionContext& context) {
    show();
    question_ = generateDigitValue(context.random);
    showDigitRow(digits_, question_.row);
}

Verdict DigitValueFrame::judge(QuestionContext&) {
    return judgeDigitValue(question_, answer_->text());
}

}  // namespace melvarin
