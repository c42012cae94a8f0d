#pragma once

#include <QDialog>
#include <array>

#include "results/ResultsGrid.h"
#include "results/ShownClass.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollBar;

namespace melvarin {

// What sets the two copies of the results editor apart.
struct ResultsEditorCopy {
    int grade;            // the catalog of the heads, and the fixed grade when not `gradeFree`
    const char* name;     // the window's object name
    const char* caption;  // UTF-8
    bool gradeFree;       // the grade box starts empty and can be changed
    int gradeLeft;        // twips
    int gradeTop;
};

// Sets which of a grade's first eight skills count as mastered for the pupils of a class:
// ticking a box adds one right answer to the pupil's record, clearing it sets the right
// answers to 0. Only a mouse release over a box acts.
class ResultsEditorWindow : public QDialog {
    Q_OBJECT
public:
    // The copy of grade 5 (`Form11`) or 4 (`Form8`), or null.
    static const ResultsEditorCopy* copyOf(int grade);

    explicit ResultsEditorWindow(const ResultsEditorCopy& copy, QWidget* parent = nullptr);

    const ShownClass& shown() const { return shown_; }

private:
    void loadClassResults();
    void showResultsGrid();
    void toggleSkillMastery(int column, int row, bool checkedBefore);

    ShownClass shown_;
    QComboBox* a_ = nullptr;
    QComboBox* a1_ = nullptr;
    QScrollBar* v_ = nullptr;
    std::array<QLabel*, grid::kRows> l1_{};
    std::array<std::array<QCheckBox*, grid::kRows>, grid::kColumns> boxes_{};
    grid::CountCells counts_;
};

}  // namespace melvarin
