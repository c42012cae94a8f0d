#include "skilltests/second_half/DrawingSteps.h"

#include <QLineEdit>

#include "skilltests/second_half/AnswerBoxes.h"
#include "skilltests/second_half/GeometryPictures.h"
#include "skilltests/second_half/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// Where each step's picture and its box stand in the frame, in twips: the pictures are
// scattered so that reading each row from the right gives 2, 5, 3 and 1, 4.
struct StepPlace {
    QRect picture;
    QPoint box;
};
const std::array<StepPlace, DrawingStepsFrame::kSteps> kStepPlaces = {{
    {{7080, 3960, 3180, 3345}, {9000, 4080}},
    {{6600, 840, 4140, 3345}, {9480, 960}},
    {{120, 840, 3540, 2985}, {2520, 1080}},
    {{3000, 3840, 4620, 4185}, {6240, 4200}},
    {{3240, 600, 3660, 3945}, {5880, 1200}},
}};

}  // namespace

int firstMisnumberedStep(const QStringList& typed) {
    std::vector<double> steps;
    for (int i = 0; i < typed.size(); ++i) steps.push_back(i + 1);
    return firstDifference(typed, steps);
}

DrawingStepsFrame::DrawingStepsFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("F6"), true) {
    makeLabel(this, QStringLiteral("Label2_47"),
              QStringLiteral("ضع عند كل صوره رقم الخطوه لرسم مثلث معلوم  منه زاويه وضلعين"), 1200,
              420, 10560, 420);
    for (int i = 0; i < kSteps; ++i) {
        const StepPlace& place = kStepPlaces[i];
        const int step = i + 1;
        auto* picture = new PaintedPicture(
            this, arrayName(QStringLiteral("imz"), i),
            [step](QPainter& p, const QRectF& area) { paintTriangleStep(p, area, step); });
        picture->setGeometry(twipsRect(place.picture.x(), place.picture.y(), place.picture.width(),
                                       place.picture.height()));
    }
    // The boxes come after every picture so that no picture covers one.
    for (int i = 0; i < kSteps; ++i)
        boxes_ << makeTextBox(this, arrayName(QStringLiteral("tk6"), i), kStepPlaces[i].box.x(),
                              kStepPlaces[i].box.y(), 615, 495);
    addAnswerButton(QStringLiteral("Command7"), 600, 6000);
}

void DrawingStepsFrame::generate(QuestionContext&) {
    show();
}

int DrawingStepsFrame::firstWrong(const QStringList& typed) const {
    return firstMisnumberedStep(typed);
}

}  // namespace melvarin
