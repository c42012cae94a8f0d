#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "skilltests/second_half/AnswerBoxes.h"

class QPainter;

namespace melvarin {

// Numbering the pictured steps of a construction: the box on the picture of step i must
// hold i + 1. Gives the index of the first box that does not, or -1 when all do.
int firstMisnumberedStep(const QStringList& typed);

// One construction of a drawing-steps question: its instruction, and a picture of each
// step, in the order of the steps, with a box on it for the pupil's step number.
struct StepsRow {
    using Painter = void (*)(QPainter&, const QRectF&, int step);
    struct Step {
        int picture;  // index of the picture `imz`
        QRect place;  // of the picture, in twips
        QPoint box;   // top-left corner of its box, in twips
    };
    QString titleName;
    QString title;
    QRect titlePlace;
    QString boxName;  // the box of step s is boxName(firstBox + s - 1)
    int firstBox = 0;
    Painter paint = nullptr;
    std::vector<Step> steps;
};

// The constructions of a drawing-steps frame `F6` and its answer button.
struct StepsShape {
    std::vector<StepsRow> rows;
    QString button;
    QPoint buttonPlace;
};

// The triangle from two sides and the angle between them, five steps scattered over the
// frame (the grade-5 second half).
const StepsShape& triangleSteps();
// A square of side 2 cm in five steps above a rectangle of 3 cm by 2 cm in six, each row
// in an order of its own (the grade-4 second half).
const StepsShape& squareAndRectangleSteps();

// Frame `F6`: pictures of the steps of one or more constructions, each with a box on its top
// corner for its step number. A wrong answer puts the focus in the first box that is wrong.
class DrawingStepsFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit DrawingStepsFrame(QWidget* parent, const StepsShape& shape = triangleSteps());
    // Nothing is drawn at random: the question is the pictures with empty boxes.
    void generate(QuestionContext& context) override;

protected:
    int firstWrong(const QStringList& typed) const override;

private:
    std::vector<int> rowSizes_;
};

// The factory of the grade-4 frame, for a window's table of kinds.
QuestionFrame* makeSquareAndRectangleSteps(QWidget* parent);

}  // namespace melvarin
