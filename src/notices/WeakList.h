#pragma once

#include <QString>
#include <array>

#include "data/ClassSlots.h"

namespace melvarin {

class DataFiles;

// The pupils of one class who have at least one skill of a range without a right answer, as
// the parent-notice window last built them. Entries fill from 0 without gaps, in record
// order; the first entry without a pupil ends the list.
struct WeakList {
    static constexpr int Entries = ClassSlots::Slots;

    ClassSlots pupils;                         // names and right-answer flags of the class
    std::array<int, Entries> recordNumbers{};  // 0: the entry holds no pupil
    std::array<int, Entries> selected{};       // 1: printed
    std::array<QString, Entries> weakSkills;   // unmastered skill numbers, newest first
    // The skill indexes of the range of the last completed build; -1 before one.
    int firstSkill = -1;
    int lastSkill = -1;
    // The last build could not read the class: the empty list says nothing of its pupils.
    bool classUnread = false;

    void clear();
    // Reads the class and keeps its weak pupils for skill indexes first to last. Returns the
    // number of entries.
    int build(DataFiles& data, int grade, int cls, int first, int last);

    bool holdsPupil(int e) const { return e >= 0 && e < Entries && recordNumbers[e] > 0; }
    const QString& nameOf(int e) const { return pupils.pupilNames[recordNumbers[e] - 1]; }
    bool mastered(int e, int skillIndex) const {
        return pupils.correctFlags[recordNumbers[e] - 1][skillIndex] > 0;
    }
    void selectAll(int count, bool on);
};

// The weak-skills text with skill number `skill` added in front of what it held.
QString withWeakSkill(const QString& text, int skill);

}  // namespace melvarin
