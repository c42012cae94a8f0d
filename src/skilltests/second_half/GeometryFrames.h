#pragma once

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

// The figure kinds of the grade-4 second half. The four kinds answered by drop-down lists
// are ChoiceListsFrame tables; each factory makes the frame for a window's table of kinds.

// `f4`: an acute, a right and an obtuse angle, each named from a list; `Command4`.
QuestionFrame* makeAngleKinds(QWidget* parent);
// `F5`: three triangles named by their angles and three by their sides; `Command5`.
QuestionFrame* makeTriangleKinds(QWidget* parent);
// `f8`: five lettered lines and a table of pairs, each pair parallel or not; `Command6`.
QuestionFrame* makeParallelLines(QWidget* parent);
// `f9`: a quadrilateral and a table of its parts, each chosen from one list of seven;
// `Command8`.
QuestionFrame* makeQuadrilateralParts(QWidget* parent);
// `f10`: a second copy of the same table, its lists `coz4`(7..13) running up from the bottom
// row; its button `Command12` judges nothing. The window carries it and never shows it.
QuestionFrame* makeSecondQuadrilateralTable(QWidget* parent);

// `f11`: three perimeter problems whose numbers all read "0", filled by no question; its
// button `Command14` does nothing, so the kind is shown and never answered.
class PerimeterProblemsFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit PerimeterProblemsFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    // Never asked: the frame's button judges nothing.
    Verdict judge(QuestionContext& context) override;
};

}  // namespace melvarin
