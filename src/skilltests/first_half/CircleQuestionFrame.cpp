/*
 * Frame f10 runs its three steps as a small state machine held in step_. generate draws the first
 * step's four figures from planCircleFigures, and judge hands off to the judging method for the
 * current step. A right first or second step tells the pupil, swaps that step's controls for the
 * next step's and returns Refused, so nothing is recorded. judgeCompass also plans the colours,
 * draws the coloured circle and refills the five lists, so judgeElements always checks against the
 * plan drawn for the pupil. Only a right third step returns Right, and it resets step_ to
 * ChooseCircle with the first step shown again.
 */
#include "skilltests/first_half/CircleQuestionFrame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/NumericText.h"
#include "platform/Platform.h"
#include "skilltests/first_half/KindControls.h"
#include "ui/DrawingSurface.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// A passed first or second step says so with a trailing blank; nothing is recorded.
const QString kStepPassed = QStringLiteral("الاجابه صحيحه ");

// The pictures stand in a row, Pic(0) at the right (twips in the frame).
constexpr int kPictureWidth = 2175;
// The left edges fall by 2760 twips, the picture width plus a 585 gap, so Pic(0) stands rightmost
// and Pic(3) leftmost at 960.
constexpr int kPictureHeight = 1695;
constexpr int kPictureLefts[4] = {9240, 6480, 3720, 960};
constexpr int kPictureTop = 1200;
// Each figure is drawn about the picture's middle with both radii of 800 twips.
constexpr double kFigureRadius = 800;

// The centre is half the surface's scale width and height, and the two radii are equal, so every
// figure is a circle of the same size about the picture's middle.
Ellipse middleOf(const DrawingSurface& s) {
    return {s.scaleWidth() / 2, s.scaleHeight() / 2, kFigureRadius, kFigureRadius};
}

// Left and top are zero because placeRow positions every one of these labels after it is made.
QLabel* makeRowLabel(QWidget* parent, int index, const QString& text) {
    return makeLabel(parent, arrayName(QStringLiteral("Lab"), index), text, 0, 0);
}

}  // namespace

CircleQuestionFrame::CircleQuestionFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("f10"));

    // Step 1: the four figures and an option under each.
    question_ =
        makeCentredLabel(this, arrayName(QStringLiteral("Lab"), 0),
                         QStringLiteral("اي من الاشكال التاليه يسمى دائره"), 960, 360, 10455, 495);
    // Radio button i is centred under picture i: its left is the picture's middle less 128, about
    // half of its 255 width, and it sits 120 below the picture. For Pic(0) that gives 9240 + 1087
    // - 128 = 10199.
    for (int i = 0; i < 4; ++i) {
        pictures_[i] = new PictureBox(this, arrayName(QStringLiteral("Pic"), i));
        pictures_[i]->setGeometry(
            twipsRect(kPictureLefts[i], kPictureTop, kPictureWidth, kPictureHeight));
        options_[i] = new QRadioButton(this);
        options_[i]->setObjectName(arrayName(QStringLiteral("od"), i));
        options_[i]->setGeometry(twipsRect(kPictureLefts[i] + kPictureWidth / 2 - 128,
                                           kPictureTop + kPictureHeight + 120, 255, 375));
    }
    // All three answer buttons take the same place, and only the current step's button is visible
    // at any time.
    circleButton_ = addAnswerButton(QStringLiteral("cv"), kAnswerButtonLeft, kAnswerButtonTop);

    // Step 2: the compass, over the place of the pictures.
    compassFrame_ = makeFrame(this, QStringLiteral("fd1"), QString(), 960, 1200, 10455, 1935);
    // Both compass rows share the same horizontal start and gap and differ only in middle: 600 for
    // the diameter row and 1320 for the opening row.
    const auto row = [this](std::initializer_list<QWidget*> items, int middle) {
        placeRow(QList<QWidget*>(items), 9600, middle, 180);
    };
    // judgeCircle writes the diameter here, and judgeCompass reads this label's text back, so the
    // number judged is the number shown.
    diameter_ = makeNumberLabel(compassFrame_, QStringLiteral("df"), 735);
    row({makeRowLabel(compassFrame_, 1, QStringLiteral("لرسم دائره طول قطرها")), diameter_,
         makeRowLabel(compassFrame_, 4, QStringLiteral("سم"))},
        600);
    opening_ = makeAnswerBox(compassFrame_, QStringLiteral("dt"), 735);
    row({makeRowLabel(compassFrame_, 2, QStringLiteral("نفتح الفرجار بمقدار")), opening_,
         makeRowLabel(compassFrame_, 3, QStringLiteral("سم"))},
        1320);
    // The compass frame lies over the pictures' place and stays hidden until the first step is
    // passed.
    compassFrame_->hide();
    compassButton_ = addAnswerButton(QStringLiteral("cv1"), kAnswerButtonLeft, kAnswerButtonTop);
    compassButton_->hide();

    // Step 3: the coloured circle and a row per colour.
    elementsFrame_ = makeFrame(this, QStringLiteral("fd2"), QString(), 240, 480, 11640, 6720);
    makeCentredLabel(elementsFrame_, arrayName(QStringLiteral("Lab"), 8),
                     QStringLiteral("لاحظ عناصر الدائره ثم اختر الاجابه الصحيحه"), 240, 120, 11160,
                     495);
    // This picture is a child of elementsFrame_, so it shows and hides with the third step, and
    // generate never clears it.
    pictures_[4] = new PictureBox(elementsFrame_, arrayName(QStringLiteral("Pic"), 4));
    pictures_[4]->setGeometry(twipsRect(9000, 840, kPictureWidth, kPictureHeight));
    // The two labels of each row: "اللون" before the swatch, "يدل على " before the list.
    constexpr int rowLabels[5][2] = {{5, 6}, {7, 9}, {10, 11}, {12, 13}, {14, 15}};
    // Swatch colours are fixed here and never change. planCircleElements only varies which element
    // each colour marks, so expected[i] belongs to this row's fixed swatch. Rows step down 840
    // from 1080, so row 4 sits at 4440.
    for (int i = 0; i < 5; ++i) {
        swatches_[i] = makeLabel(elementsFrame_, arrayName(QStringLiteral("Pic1"), i), QString(), 0,
                                 0, 735, 495);
        styleBoxLabel(swatches_[i], storedColour(circleColors[i + 1]));
        names_[i] =
            makeDropDown(elementsFrame_, arrayName(QStringLiteral("Coo"), i), 0, 0, 1935, 375);
        placeRow(
            {makeRowLabel(elementsFrame_, rowLabels[i][0], QStringLiteral("اللون")), swatches_[i],
             makeRowLabel(elementsFrame_, rowLabels[i][1], QStringLiteral("يدل على ")), names_[i]},
            8400, 1080 + 840 * i, 180);
    }
    elementsFrame_->hide();
    elementsButton_ = addAnswerButton(QStringLiteral("cv2"), kAnswerButtonLeft, kAnswerButtonTop);
    elementsButton_->hide();
}

// figures_ is replaced here and step_ is left alone. A pupil who is at a later step keeps that
// step, and the next first-step judgement checks the new circlePicture.
void CircleQuestionFrame::generate(QuestionContext& context) {
    show();
    for (int i = 0; i < 4; ++i) pictures_[i]->surface().clear();
    figures_ = planCircleFigures(context.pool, context.random);
    using Figure = void (*)(DrawingSurface&, const Ellipse&, quint32);
    // The order of this table matches the plan's figure order, so dCircle, the whole circle, is
    // figure 3.
    constexpr Figure figures[4] = {noCircle, noCircle1, noCircle2, dCircle};
    for (int j = 0; j < 4; ++j) {
        // pictureOf moves each figure into a picture. For example, {2, 0, 3, 1} puts dCircle in
        // Pic(1), drawn in the colour circleColors[colourOf[3]].
        DrawingSurface& s = pictures_[figures_.pictureOf[j]]->surface();
        figures[j](s, middleOf(s), circleColors[figures_.colourOf[j]]);
    }
}

// Every case returns. The Elements break falls through to the call after the switch, and that call
// also serves any value outside the enum.
Verdict CircleQuestionFrame::judge(QuestionContext& context) {
    switch (step_) {
        case Step::ChooseCircle:
            return judgeCircle(context);
        case Step::Compass:
            return judgeCompass(context);
        case Step::Elements:
            break;
    }
    return judgeElements();
}

// This is called with false when the first step passes and with true when the third step does, so
// a radio choice never carries over into the next round.
void CircleQuestionFrame::showFirstStep(bool shown) {
    // Either way the first step's choice is cleared (and the compass box emptied).
    clearAnswers();
    question_->setVisible(shown);
    for (int i = 0; i < 4; ++i) {
        pictures_[i]->setVisible(shown);
        options_[i]->setVisible(shown);
    }
    circleButton_->setVisible(shown);
}

Verdict CircleQuestionFrame::judgeCircle(QuestionContext& context) {
    // Only the option under circlePicture counts; any other checked option, or none at all, is
    // Wrong and leaves step_ unchanged.
    if (!options_[figures_.circlePicture]->isChecked()) return Verdict::Wrong;
    platform().message(context.window, kStepPassed);
    // The diameter is set before the compass frame shows, so the pupil never sees the previous
    // round's number.
    diameter_->setText(QString::number(compassDiameter(figures_.circlePicture)));
    showFirstStep(false);
    compassFrame_->show();
    compassButton_->show();
    step_ = Step::Compass;
    // Refused rather than Right, so passing this step records nothing and the question stays open
    // for the next step.
    return Verdict::Refused;
}

Verdict CircleQuestionFrame::judgeCompass(QuestionContext& context) {
    // The melvarin:: qualifier is needed because this member function hides the free judgeCompass
    // of the same name.
    if (!melvarin::judgeCompass(diameter_->text(), opening_->text())) return Verdict::Wrong;
    platform().message(context.window, kStepPassed);
    elementsFrame_->show();
    // Each list is refilled every round, and index -1 leaves nothing chosen, so currentText stays
    // empty until the pupil picks a name.
    for (QComboBox* list : names_) {
        list->clear();
        list->addItems(circleElementNames());
        list->setCurrentIndex(-1);
    }
    // The drawing and the expected names both come from this one plan, so they always agree.
    elements_ = planCircleElements(context.pool, context.random);
    DrawingSurface& s = pictures_[4]->surface();
    DrawCi(s, middleOf(s), elements_.colours);
    elementsButton_->show();
    compassFrame_->hide();
    compassButton_->hide();
    step_ = Step::Elements;
    return Verdict::Refused;
}

// A wrong answer leaves step_ at Elements so the pupil can try again. Only a right answer hides
// the step and returns to ChooseCircle.
Verdict CircleQuestionFrame::judgeElements() {
    QStringList chosen;
    for (const QComboBox* list : names_) chosen << list->currentText();
    if (!melvarin::judgeElements(chosen, elements_.expected)) return Verdict::Wrong;
    elementsFrame_->hide();
    elementsButton_->hide();
    // The first step comes back with its last figures; the next generate call redraws them.
    showFirstStep(true);
    step_ = Step::ChooseCircle;
    return Verdict::Right;
}

}  // namespace melvarin
