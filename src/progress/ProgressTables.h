#pragma once

#include <QList>
#include <QString>
#include <array>

#include "data/ClassSlots.h"

namespace melvarin {

// How a pupil stands in one skill. A right answer wins over wrong ones: the skill is
// mastered as soon as it was answered right once.
enum class SkillStanding { Untried, WrongOnly, Mastered };
SkillStanding skillStanding(const ClassSlots& table, int slot, int skillIndex);

// The skill indexes a mastery window counts, both ends included.
struct CountedRange {
    int first = 0;
    int last = 0;
};

// The skill numbers of the range that the pupil has not mastered, highest first, each
// followed by " ," ("12 ,7 ,3 ," for skills 3, 7 and 12).
QString missedSkillsText(const ClassSlots& table, int slot, CountedRange range);
int masteredCount(const ClassSlots& table, int slot, CountedRange range);

// One row of a mastery list: the pupil's slot, the name as the slot holds it, and what
// stands beside it (a remark or the missed skill numbers).
struct MasteryRow {
    int slot = 0;
    QString name;
    QString beside;
};

// The class's pupils in record order, sorted into four lists by the number of skills of
// the range they mastered: none, 1 to 8, 9 to 16, and 17 or more.
constexpr int kMasteryLists = 4;
using MasteryLists = std::array<QList<MasteryRow>, kMasteryLists>;
MasteryLists buildMasteryLists(const ClassSlots& table, CountedRange range);
int masteryListOf(int mastered);

}  // namespace melvarin
