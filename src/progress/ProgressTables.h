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
    int size() const { return last - first + 1; }
};

// The skill numbers of the range that the pupil has not mastered, highest first, each
// followed by " ," ("12 ,7 ,3 ," for skills 3, 7 and 12).
QString missedSkillsText(const ClassSlots& table, int slot, CountedRange range);
// The same text for the skill indexes given, in ascending order.
QString missedSkillsText(const QList<int>& missedIndexes);
int masteredCount(const ClassSlots& table, int slot, CountedRange range);

// One row of a mastery list: the pupil's slot, the name as the slot holds it, and what
// stands beside it (a remark or the missed skill numbers).
struct MasteryRow {
    int slot = 0;
    QString name;
    QString beside;
};

// The class's pupils in record order, sorted into four lists by the number of skills of
// the range they mastered: none, 1 to 8, 9 to all but one, and all of them.
constexpr int kMasteryLists = 4;
using MasteryLists = std::array<QList<MasteryRow>, kMasteryLists>;
MasteryLists buildMasteryLists(const ClassSlots& table, CountedRange range);
// The list of a pupil who mastered `mastered` of the `counted` skills of a range.
int masteryListOf(int mastered, int counted);
// The mastered counts a list holds, as its footer names them ("1-2-3-4-5-6-7-8").
QString masteryFooter(int list, int counted);

}  // namespace melvarin
