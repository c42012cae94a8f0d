#pragma once

#include <QString>

#include "skilltests/frame/QuestionFrame.h"

class QLineEdit;

namespace melvarin {

// The distance from the point أ to the line س ص that the fixed figure marks: the length of
// the perpendicular أ م.
inline constexpr int kPointLineDistance = 4;
// Right when the typed number is that distance.
bool judgePointLineDistance(const QString& typed);

// Frame f9: a fixed figure of the line س ص, the point أ above it and three segments from أ
// to the line, 6, 4 and 5 centimetres long, the 4 one perpendicular; the pupil types the
// distance from أ to the line into Te9, in centimetres. The figure is the question, so a
// new question shows the same one.
class PointLineDistanceFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit PointLineDistanceFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    QLineEdit* answer_;
};

}  // namespace melvarin
