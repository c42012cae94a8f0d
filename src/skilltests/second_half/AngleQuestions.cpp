#include "skilltests/second_half/AngleQuestions.h"

#include <QLineEdit>

#include "data/NumericText.h"
#include "platform/Random.h"
#include "skilltests/second_half/AnswerBoxes.h"
#include "skilltests/second_half/GeometryPictures.h"
#include "skilltests/second_half/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

AngleMeasureQuestion makeAngleMeasure(Random& random) {
    random.reseed();
    AngleMeasureQuestion q;
    q.picture = drawWhole(random, 3, 0);
    q.key = numberText(kProtractorReadings[q.picture]);
    return q;
}

bool judgeAngleMeasure(const AngleMeasureQuestion& question, const QString& typed) {
    return firstWrongAnswer({typed}, {question.key}) < 0;
}

AngleMeasureFrame::AngleMeasureFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("f5"), true) {
    for (int k = 0; k < 3; ++k) {
        const int degrees = kProtractorReadings[k];
        pictures_[k] = new PaintedPicture(
            this, QStringLiteral("zi_%1").arg(k),
            [degrees](QPainter& p, const QRectF& area) { paintAngleReading(p, area, degrees); });
        pictures_[k]->setGeometry(twipsRect(2850, 360, 5100, 4200));
        pictures_[k]->hide();
    }
    makeLabel(this, QStringLiteral("ap1_13"), QStringLiteral("قياس الزاويه  "), 6000, 4920, 1800,
              375);
    makeLabel(this, QStringLiteral("ap1_17"), QStringLiteral("="), 5640, 4920, 255, 375);
    boxes_ << makeTextBox(this, QStringLiteral("Tk5"), 4320, 4860, 1215, 435);
    setAnswerButton(makeButton(this, QStringLiteral("Command6"), QStringLiteral("اعتمد الاجابه"),
                               2520, 4800, 1455, 555));
}

void AngleMeasureFrame::generate(QuestionContext& context) {
    for (PaintedPicture* picture : pictures_) picture->hide();
    question_ = makeAngleMeasure(context.random);
    show();
    pictures_[question_.picture]->show();
    showQuestion({}, {question_.key});
}

}  // namespace melvarin
