#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace melvarin {

// The skills catalog of one grade: a page of twelve skills to scroll through, a skill's
// wording to correct by a double click, and new skills to append. One class serves every
// grade; the grade picks the window's name, caption and catalog file.
class SkillCatalogWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 12;
    // A catalog holds 40 skills: skill 41 would share its place in the pupil record with
    // the in-test marker.
    static constexpr int MaxSkills = 40;

    explicit SkillCatalogWindow(int grade, QWidget* parent = nullptr);

    int grade() const { return grade_; }

    // Fills the page from the scroll bar's position: row 0 shows skill position + 1.
    void showCatalogPage();
    // Takes the skill of a row into the boxes for correcting.
    void editSkill(int row);
    // Writes the boxes as the skill being corrected, or appends them as a new skill, then
    // shows the page that holds it.
    void saveSkill();

private:
    void showPageHolding(int skill);

    int grade_;
    int fileNo_;
    std::array<QLabel*, Rows> codeCells_{};
    std::array<QLabel*, Rows> skillCells_{};
    std::array<QLabel*, Rows> statusCells_{};
    QScrollBar* page_;
    QLineEdit* wording_;
    std::array<QLineEdit*, 3> code_{};
    QLabel* target_;
    QPushButton* save_;
};

// The catalog window of a grade (2 to 6); null for a grade without a catalog.
std::unique_ptr<QDialog> makeSkillCatalogWindow(int grade);

}  // namespace melvarin
