#pragma once

class QComboBox;
class QListWidget;

namespace melvarin {

// The grade and class chosen in two lists, as the numeric values of their texts: 0 for a
// list without a choice.
struct ChosenClass {
    int grade = 0;
    int cls = 0;
    bool chosen() const { return grade >= 1 && cls >= 1; }
};
ChosenClass chosenClass(const QComboBox* grade, const QComboBox* cls);

// Lists the full name of every record of the class chosen in two lists (grade, class),
// however many there are. Does nothing while either list has no choice.
void showClassNames(const QComboBox* grade, const QComboBox* cls, QListWidget* names);

}  // namespace melvarin
