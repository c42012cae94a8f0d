#pragma once

#include <QString>
#include <array>

#include "skilltests/second_half/AnswerBoxes.h"

namespace melvarin {

class PaintedPicture;

// The angle that each protractor picture shows, in degrees; a question shows one picture.
inline constexpr std::array<int, 3> kProtractorReadings = {120, 160, 20};

struct AngleMeasureQuestion {
    int picture = -1;  // which of the protractor pictures is shown
    QString key;       // the expected measure
};

// Reseeds and picks one of the three pictures, each with the same chance.
AngleMeasureQuestion makeAngleMeasure(Random& random);
bool judgeAngleMeasure(const AngleMeasureQuestion& question, const QString& typed);

// Frame `f5`: one protractor picture, "قياس الزاويه  =" and the answer box `Tk5`.
// A wrong answer puts the focus in the answer box.
class AngleMeasureFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit AngleMeasureFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    const AngleMeasureQuestion& question() const { return question_; }

private:
    std::array<PaintedPicture*, 3> pictures_{};
    AngleMeasureQuestion question_;
};

}  // namespace melvarin
