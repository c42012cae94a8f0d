/*
 * Shows an angle-measure question: one of three protractor pictures is picked at random and the
 * pupil types the angle it shows. makeAngleMeasure stores that reading's number text as the key.
 * The frame's generate shows only the picked picture and hands the key to AnswerBoxesFrame, whose
 * judge compares the box Tk5 with it.
 */
#include "skilltests/second_half/AngleQuestions.h"

#include <QLineEdit>

#include "data/NumericText.h"
#include "platform/Random.h"
#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/AnswerBoxes.h"
#include "skilltests/second_half/FractionAnswers.h"
#include "skilltests/second_half/GeometryPictures.h"
#include "ui/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

AngleMeasureQuestion makeAngleMeasure(Random& random) {
    random.reseed();
    AngleMeasureQuestion q;
    // The whole part of r * 3 is 0, 1 or 2. For example, r = 0.7 gives 2.1, so picture 2 is shown,
    // reading 20 degrees, with key "20".
    q.picture = drawWhole(random, 3, 0);
    q.key = numberText(kProtractorReadings[q.picture]);
    return q;
}

bool judgeAngleMeasure(const AngleMeasureQuestion& question, const QString& typed) {
    return checkBoxValues({typed}, {question.key}).verdict == Verdict::Right;
}

AngleMeasureFrame::AngleMeasureFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("f5"), true) {
    for (int k = 0; k < 3; ++k) {
        const int degrees = kProtractorReadings[k];
        pictures_[k] = new PaintedPicture(
            this, arrayName(QStringLiteral("zi"), k),
            [degrees](QPainter& p, const QRectF& area) { paintAngleReading(p, area, degrees); });
        pictures_[k]->setGeometry(twipsRect(3060, 600, 6000, 4950));
        pictures_[k]->hide();
    }
    makeLabel(this, QStringLiteral("ap1_13"), QStringLiteral("قياس الزاويه  "), 7200, 5880, 2160,
              495);
    makeLabel(this, QStringLiteral("ap1_17"), QStringLiteral("="), 6720, 5880, 360, 495);
    boxes_ << makeTextBox(this, QStringLiteral("Tk5"), 5280, 5880, 1335, 495);
    addAnswerButton(QStringLiteral("Command6"), 2400, 5820);
}

void AngleMeasureFrame::generate(QuestionContext& context) {
    // All three pictures share one place, so each is hidden before only the chosen one is shown.
    for (PaintedPicture* picture : pictures_) picture->hide();
    question_ = makeAngleMeasure(context.random);
    show();
    pictures_[question_.picture]->show();
    showQuestion({}, {question_.key});
}

}  // namespace melvarin
