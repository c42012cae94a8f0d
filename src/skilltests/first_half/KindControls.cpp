/*
 * Provides small builders for controls shared by the first-half question frames: fraction bars,
 * symbols, minus signs, captioned options and digit boxes. Each one creates its widget as a child
 * of the given parent, names it, places it from twip coordinates, and returns it for the caller to
 * keep.
 */
#include "skilltests/first_half/KindControls.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include "skilltests/frame/QuestionFrame.h"
#include "ui/Widgets.h"

namespace melvarin {

void setupKindFrame(QuestionFrame* frame, const QString& name) {
    setUpQuestionFrame(frame, name);
    // The frame is hidden right after setup, so that only the frame of the chosen kind shows in
    // the question area.
    frame->hide();
}

QFrame* makeFractionBar(QWidget* parent, const QString& name, int left, int right, int top) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Plain);
    bar->setLineWidth(2);
    // The bar is 4 pixels high and starts 2 pixels above top, so it is centred on that height. Its
    // width is right - left; for example, left 1000 and right 2500 give 1500 twips.
    bar->setGeometry(twips(left), twips(top) - 2, twips(right - left), 4);
    return bar;
}

QLabel* makeSymbolLabel(QWidget* parent, const QString& name, const QString& text, int left,
                        int top) {
    QLabel* label = makeLeftToRight(parent, name, text);
    label->setGeometry(twipsRect(left, top, 375, 495));
    return label;
}

QLabel* makeMinusSign(QWidget* parent, const QString& name, int left, int top) {
    // The label is lifted 210 twips, because an underscore sits low in its line. The 1.6 times
    // bold type makes it read as a minus sign.
    QLabel* label = makeSymbolLabel(parent, name, QStringLiteral("_"), left, top - 210);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QRadioButton* makeCaptionedOption(QWidget* parent, const QString& optionName,
                                  const QString& labelName, const QString& caption, int left,
                                  int top, int labelWidth) {
    auto* option = new QRadioButton(parent);
    option->setObjectName(optionName);
    option->setGeometry(twipsRect(left, top, 255, 375));
    QLabel* label =
        makeLabel(parent, labelName, caption, left - labelWidth - 45, top, labelWidth, 375);
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return option;
}

QLabel* makeDigitBox(QWidget* parent, const QString& name, int left, int top) {
    QLabel* box = makeCentredLabel(parent, name, QString(), left, top, 345, 375);
    box->setFrameShape(QFrame::Box);
    colourDigitBox(box, false);
    return box;
}

}  // namespace melvarin
