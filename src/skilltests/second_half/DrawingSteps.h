#pragma once

#include <QStringList>
#include <array>

#include "skilltests/second_half/AnswerBoxes.h"

namespace melvarin {

// Numbering the pictured steps of a construction: the box on the picture of step i must
// hold i + 1. Gives the index of the first box that does not, or -1 when all do.
int firstMisnumberedStep(const QStringList& typed);

// Frame `F6` of the triangle construction from two sides and the angle between them: five
// step pictures `imz`, scattered over the frame, each with its box `tk6` on its top corner.
// A wrong answer puts the focus in the first box that is wrong.
class DrawingStepsFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    static constexpr int kSteps = 5;

    explicit DrawingStepsFrame(QWidget* parent);
    // Nothing is drawn at random: the question is the five pictures with empty boxes.
    void generate(QuestionContext& context) override;

protected:
    int firstWrong(const QStringList& typed) const override;
};

}  // namespace melvarin
