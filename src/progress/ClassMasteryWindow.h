#pragma once

#include <QDialog>
#include <array>

#include "data/ClassSlots.h"
#include "progress/ProgressTables.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace melvarin {

// What sets one copy of the class mastery window apart from the others.
struct MasteryCopy {
    const char* name;
    int grade;
    int catalogFileNo;
    int skillBase;   // skill index of the first label
    int labelTexts;  // labels given a skill wording, from the first
    CountedRange counted;
    int left = -1, top = -1;  // twips; -1 where the system places the window
};

// A class's pupils of one grade in four lists by the number of skills of a half-year
// mastered, with the skills still missing beside them; a click on a pupil colours the
// half-year's skill labels by that pupil's answers.
class ClassMasteryWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int SkillLabels = 18;

    explicit ClassMasteryWindow(const MasteryCopy& copy, QWidget* parent = nullptr);

    // The list of each level and the pop-ups beside them, as the class was listed.
    void loadLists();
    void showPupilSkills(int list);
    void hideMissedSkills(int list);

private:
    void loadSkillTexts();
    void fitRowsToLongestPopUpRow();
    void colourSkills(int slot);

    const MasteryCopy copy_;
    ClassSlots slots_;
    MasteryLists members_;
    QComboBox* grade_;
    QComboBox* class_;
    std::array<QLabel*, SkillLabels> skills_{};
    std::array<QListWidget*, kMasteryLists> lists_{};
    std::array<QListWidget*, kMasteryLists> beside_{};
};

}  // namespace melvarin
