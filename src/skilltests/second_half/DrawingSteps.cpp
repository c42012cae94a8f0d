/*
 * Defines two drawing-steps layouts and the frame that shows them. Each row paints one picture per
 * step through its painter and puts an empty box on each picture for the pupil's step number. The
 * frame records how many boxes each row has, because boxes_ holds every row's boxes end to end and
 * firstWrong must restart the count at 1 for each row. An answer is right when every row's boxes
 * read 1, 2, 3 and on in step order.
 */
#include "skilltests/second_half/DrawingSteps.h"

#include <QLineEdit>

#include "skilltests/second_half/AnswerBoxes.h"
#include "skilltests/second_half/GeometryPictures.h"
#include "ui/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

constexpr int kBoxWidth = 615;
constexpr int kBoxHeight = 495;

// Pictures in a row across the frame, `order` giving the step shown at each place from the
// right; each box stands on its picture's top right corner.
std::vector<StepsRow::Step> stepsInARow(const std::vector<int>& order,
                                        const std::vector<int>& pictures, int top) {
    constexpr int kRight = 11760;
    constexpr int kWidth = 1800;
    constexpr int kHeight = 2400;
    constexpr int kGap = 120;
    std::vector<StepsRow::Step> steps(order.size());
    for (int place = 0; place < int(order.size()); ++place) {
        const int step = order[place];
        // Places count from the right edge 11760: place 0 starts at 9960 and place 1 at 8040, each
        // 1800 wide with a 120 gap. With order {2, 5, 3, 1, 4}, step 2 stands rightmost and step 5
        // next, while steps stays indexed by step number. order must hold each of 1 to n once, and
        // pictures must have at least n entries.
        const int left = kRight - (place + 1) * kWidth - place * kGap;
        // The box's left is the picture's right edge minus the box width, and its top is the
        // picture's top.
        steps[step - 1] = {pictures[step - 1], QRect(left, top, kWidth, kHeight),
                           QPoint(left + kWidth - kBoxWidth, top)};
    }
    return steps;
}

}  // namespace

// Built once on the first call. The steps are listed in step order with explicit places, so the
// scattering comes from their rects rather than from stepsInARow. Their boxes are tk6(0) to
// tk6(4).
const StepsShape& triangleSteps() {
    // Scattered so that reading each row from the right gives 2, 5, 3 and 1, 4.
    static const StepsShape shape{
        {{QStringLiteral("Label2_47"),
          QStringLiteral("ضع عند كل صوره رقم الخطوه لرسم مثلث معلوم  منه زاويه وضلعين"),
          QRect(1200, 420, 10560, 420),
          QStringLiteral("tk6"),
          0,
          paintTriangleStep,
          {{0, QRect(7080, 3960, 3180, 3345), QPoint(9000, 4080)},
           {1, QRect(6600, 840, 4140, 3345), QPoint(9480, 960)},
           {2, QRect(120, 840, 3540, 2985), QPoint(2520, 1080)},
           {3, QRect(3000, 3840, 4620, 4185), QPoint(6240, 4200)},
           {4, QRect(3240, 600, 3660, 3945), QPoint(5880, 1200)}}}},
        QStringLiteral("Command7"),
        QPoint(600, 6000)};
    return shape;
}

const StepsShape& squareAndRectangleSteps() {
    // The square's boxes are tk6(1) to tk6(5) and the rectangle's are tkk(1) to tkk(6), each row
    // numbered from firstBox 1. The rectangle's pictures are imz 7, 10, 5, 8, 6 and 9 in step
    // order.
    static const StepsShape shape{
        {{QStringLiteral("Label2_47"),
          QStringLiteral("ضع عند كل صوره رقم الخطوه لرسم مربع طول ضلعه 2 سم"),
          QRect(1200, 420, 10560, 420), QStringLiteral("tk6"), 1, paintSquareStep,
          stepsInARow({2, 5, 3, 1, 4}, {0, 1, 2, 3, 4}, 900)},
         {QStringLiteral("Label2_2"),
          QStringLiteral("ضع عند كل صوره رقم الخطوه لرسم مستطيل طوله 3 سم وعرضه 2 سم"),
          QRect(1200, 3480, 10560, 420), QStringLiteral("tkk"), 1, paintRectangleStep,
          stepsInARow({3, 5, 1, 4, 6, 2}, {7, 10, 5, 8, 6, 9}, 3960)}},
        QStringLiteral("Command13"),
        QPoint(kAnswerButtonLeft, kAnswerButtonTop)};
    return shape;
}

int firstMisnumberedStep(const QStringList& typed) {
    std::vector<double> steps;
    // Step i is expected to hold i + 1, given as the doubles 1, 2, 3 and on. An empty list is
    // compared against no steps.
    for (int i = 0; i < typed.size(); ++i) steps.push_back(i + 1);
    return firstDifference(typed, steps);
}

DrawingStepsFrame::DrawingStepsFrame(QWidget* parent, const StepsShape& shape)
    : AnswerBoxesFrame(parent, QStringLiteral("F6"), true) {
    for (const StepsRow& row : shape.rows) {
        const QRect& title = row.titlePlace;
        makeLabel(this, row.titleName, row.title, title.x(), title.y(), title.width(),
                  title.height());
        for (int s = 0; s < int(row.steps.size()); ++s) {
            const StepsRow::Step& step = row.steps[s];
            const StepsRow::Painter paint = row.paint;
            // The painter and s are captured by value, so each picture paints its own step number
            // s + 1 whenever it repaints.
            auto* picture = new PaintedPicture(
                this, arrayName(QStringLiteral("imz"), step.picture),
                [paint, s](QPainter& p, const QRectF& area) { paint(p, area, s + 1); });
            picture->setGeometry(
                twipsRect(step.place.x(), step.place.y(), step.place.width(), step.place.height()));
        }
        // Kept for firstWrong, which splits the typed texts row by row.
        rowSizes_.push_back(int(row.steps.size()));
    }
    // The boxes come after every picture so that no picture covers one.
    for (const StepsRow& row : shape.rows)
        for (int s = 0; s < int(row.steps.size()); ++s)
            boxes_ << makeTextBox(this, arrayName(row.boxName, row.firstBox + s),
                                  row.steps[s].box.x(), row.steps[s].box.y(), kBoxWidth,
                                  kBoxHeight);
    addAnswerButton(shape.button, shape.buttonPlace.x(), shape.buttonPlace.y());
}

void DrawingStepsFrame::generate(QuestionContext&) {
    show();
}

int DrawingStepsFrame::firstWrong(const QStringList& typed) const {
    int start = 0;
    for (int size : rowSizes_) {
        const int wrong = firstMisnumberedStep(typed.mid(start, size));
        // With rows of 5 and 6, a correct square and a rectangle whose third box is wrong give 5 +
        // 2 = 7. Each row is checked from 1 again.
        if (wrong >= 0) return start + wrong;
        start += size;
    }
    return -1;
}

QuestionFrame* makeSquareAndRectangleSteps(QWidget* parent) {
    // Supplies the square-and-rectangle shape in place of the constructor's default triangle.
    return new DrawingStepsFrame(parent, squareAndRectangleSteps());
}

}  // namespace melvarin
