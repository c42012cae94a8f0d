#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

#include "data/ClassSlots.h"

class QLabel;
class QScrollBar;

namespace melvarin {

// One pupil's standing in every skill of the grade: the full name above a grid of 40
// cells, each with the skill's wording, the right and wrong counts and a mark. A scroll
// bar steps through the other pupils of the class. The copies differ only in the skills
// catalog they read.
class PupilLevelWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int Cells = 40;

    PupilLevelWindow(const QString& name, int catalogFileNo, QWidget* parent = nullptr);

    // The hand-over of a test window, in its order: grade, class, then the record number,
    // whose change loads the class and shows the pupil at the scroll bar.
    void setGradeText(const QString& text);
    void setClassText(const QString& text);
    void setRecordText(const QString& text);
    // The record number shown; the scroll bar holds 1 to 51 and keeps a value outside
    // that at its nearest end.
    void showRecord(int recordNumber);

private:
    void loadSkillTexts();
    void loadClass();
    void showPupil();

    int catalogFileNo_;
    ClassSlots slots_;
    QLabel* grade_;
    QLabel* class_;
    QLabel* record_;
    QScrollBar* pupilBar_;
    QLabel* name_;
    QLabel* correctPicture_;
    QLabel* wrongPicture_;
    QLabel* blankPicture_;
    std::array<QLabel*, Cells> skillText_{};
    std::array<QLabel*, Cells> rightCount_{};
    std::array<QLabel*, Cells> wrongCount_{};
    std::array<QLabel*, Cells> mark_{};
};

}  // namespace melvarin
