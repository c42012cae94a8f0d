#pragma once

#include <QList>
#include <array>

#include "skilltests/first_half/CircleQuestion.h"
#include "skilltests/frame/QuestionFrame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace melvarin {

class PictureBox;

// Frame f10: the circle question in three steps, one after the other: which figure is a
// circle, how wide to open the compass for a diameter, and which element each colour marks.
// Only the third step can earn a right answer; a wrong answer at any step counts as wrong.
// A new question draws new first-step figures but leaves the step where the pupil is.
class CircleQuestionFrame : public QuestionFrame {
    Q_OBJECT
public:
    enum class Step { ChooseCircle, Compass, Elements };

    explicit CircleQuestionFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    // A right first or second step is told here and, like a refusal, records nothing.
    Verdict judge(QuestionContext& context) override;

    Step step() const { return step_; }
    PictureBox* picture(int i) const { return pictures_[i]; }
    const CircleFigurePlan& figures() const { return figures_; }
    const CircleElementPlan& elements() const { return elements_; }

private:
    Verdict judgeCircle(QuestionContext& context);
    Verdict judgeCompass(QuestionContext& context);
    Verdict judgeElements();
    void showFirstStep(bool shown);

    Step step_ = Step::ChooseCircle;
    CircleFigurePlan figures_;
    CircleElementPlan elements_;
    QLabel* question_;
    std::array<PictureBox*, 5> pictures_{};
    std::array<QRadioButton*, 4> options_{};
    QPushButton* circleButton_;
    QGroupBox* compassFrame_;
    QLabel* diameter_;
    QLineEdit* opening_;
    QPushButton* compassButton_;
    QGroupBox* elementsFrame_;
    std::array<QLabel*, 5> swatches_{};
    std::array<QComboBox*, 5> names_{};
    QPushButton* elementsButton_;
};

}  // namespace melvarin
