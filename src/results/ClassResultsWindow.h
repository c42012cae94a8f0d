#pragma once

#include <QDialog>
#include <array>

#include "results/ResultsGrid.h"
#include "results/ShownClass.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace melvarin {

// What sets one grade's copy of the class results window apart from the others.
struct ClassResultsCopy {
    int grade;            // also chooses the skills catalog and the preset of the grade box
    const char* name;     // the window's object name
    const char* caption;  // UTF-8
    bool gradeTyped;      // the grade box can be changed (chosen or typed)
    int noticeGrade;      // the grade of the parent-notice window it opens
    int lastPageColumn;   // the page shows skill indexes 0 to this
};

// The teacher's view of a class: pupils by skills with marks and counts, the pupils in a test
// marked, reloaded every 10 seconds; a pupil's password on a double click; the class results
// page; the grade's parent-notice window.
class ClassResultsWindow : public QDialog {
    Q_OBJECT
public:
    // The copy of a grade (2 to 6), or null.
    static const ClassResultsCopy* copyOf(int grade);

    explicit ClassResultsWindow(const ClassResultsCopy& copy, QWidget* parent = nullptr);

    // The work of the 10-second timer: reload the chosen class and redraw it.
    void tick();

    const ShownClass& shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kSkillTexts = kSkillSlots;

    void buildControls();
    void readSkillTexts();
    // `chosen`: the user chose the grade or class, and is told when the class cannot be read;
    // the timer's reload is not, for the teacher would get a box every 10 seconds.
    void loadClassResults(bool chosen);
    void loadClass(int grade, int cls, bool chosen);
    void showResultsGrid();
    void showSkillHeads();
    void showRow(int row, int slot, int firstSkill);
    void showPupilPassword(int row);
    void writeClassResultsPage();
    void showNotices();

    const ClassResultsCopy& copy_;
    ShownClass shown_;
    std::array<QString, kSkillTexts> skillTexts_;

    QComboBox* a_ = nullptr;
    QComboBox* a1_ = nullptr;
    QTimer* t_ = nullptr;
    QScrollBar* v_ = nullptr;
    QScrollBar* vl_ = nullptr;
    std::array<QLabel*, grid::kColumns> m_{};
    std::array<QLabel*, grid::kRows> l1_{};
    std::array<QLabel*, grid::kRows> pl_{};
    std::array<std::array<QLabel*, grid::kRows>, grid::kColumns> marks_{};
    grid::CountCells counts_;
    // The stored pictures the grid copies and the page saves.
    QLabel* s1_ = nullptr;
    QLabel* k1_ = nullptr;
    QLabel* pp_ = nullptr;
    QLabel* inTestIcon_ = nullptr;
    QLabel* absentIcon_ = nullptr;
    QLabel* s2_ = nullptr;
    QLabel* k2_ = nullptr;
    QLabel* m1_ = nullptr;
};

}  // namespace melvarin
