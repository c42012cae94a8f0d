#pragma once

#include <QList>

#include "skilltests/frame/QuestionFrame.h"

class QRadioButton;

namespace melvarin {

// The keys of the two symmetry questions, which never change. A choice is the index of the
// selected option of its group, -1 when none is.
// Lines: the left oval's upright line through its centre, and the third row's points.
bool judgeSymmetryLines(int lineChoice, int pointsChoice);
// Figures: the gate between mirrored trees, and the pattern a half turn keeps.
bool judgeSymmetryFigures(int axisChoice, int centreChoice);

// The index of the selected option among `options`, -1 when none is.
int chosenOption(const QList<QRadioButton*>& options);

// A symmetry question: two groups of options, judged together against fixed keys. Nothing
// in it is drawn at random; like every question, each new showing starts with nothing
// selected, so a pressed button never judges a choice made for the question before.
class SymmetryFrame : public QuestionFrame {
    Q_OBJECT
public:
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

protected:
    using Key = bool (*)(int firstChoice, int secondChoice);
    SymmetryFrame(QWidget* parent, Key key);

    QList<QRadioButton*> first_;
    QList<QRadioButton*> second_;

private:
    Key key_;
};

// Frame F11: in which figure the line س ص is an axis of symmetry, and in which the points
// أ and ب are symmetric about م.
class SymmetryLinesFrame : public SymmetryFrame {
    Q_OBJECT
public:
    explicit SymmetryLinesFrame(QWidget* parent = nullptr);
};

// Frame F12: which of three pictures has an axis of symmetry, and which of three has a
// centre of symmetry.
class SymmetryFiguresFrame : public SymmetryFrame {
    Q_OBJECT
public:
    explicit SymmetryFiguresFrame(QWidget* parent = nullptr);
};

}  // namespace melvarin
