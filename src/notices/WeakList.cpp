/*
 * Builds the list from one class's right-answer flags. Each pupil is taken in record order, and
 * each skill index of the range without a right answer writes the pupil's record number into the
 * next free entry, selects that entry and adds the skill number in front of its text. The entry
 * index moves on only after a pupil with such a skill, so entries stay gapless.
 */
#include "notices/WeakList.h"

#include "data/DataFiles.h"
#include "data/TextUtil.h"

namespace melvarin {

namespace {
// A blank, three tatweels, a blank.
const QString kSeparator = QStringLiteral(" ـــ ");
}  // namespace

// Example: "" with skill 3 gives "3", and "3" with skill 5 gives two blanks, "5", the separator,
// then "3".
QString withWeakSkill(const QString& text, int skill) {
    const QString number = QString::number(skill);
    if (text.isEmpty()) return number;
    return QStringLiteral("  ") + number + kSeparator + trimSpaces(text);
}

void WeakList::clear() {
    pupils.clear();
    recordNumbers.fill(0);
    selected.fill(0);
    weakSkills.fill(QString());
    firstSkill = lastSkill = -1;
    classUnread = false;
}

int WeakList::build(DataFiles& data, int grade, int cls, int first, int last) {
    clear();
    const ClassLoad read = pupils.load(data, grade, cls);
    classUnread = read == ClassLoad::Unreadable;
    if (read != ClassLoad::Loaded) return 0;
    firstSkill = first;
    lastSkill = last;
    int n = 0;
    const int count = pupils.count();
    for (int p = 0; p < count; ++p) {
        // Capping at kSkillSlots keeps the flags lookup in range even when last runs past it.
        for (int k = first; k <= last && k < kSkillSlots; ++k) {
            if (pupils.correctFlags[p][k] > 0) continue;
            recordNumbers[n] = p + 1;
            selected[n] = 1;
            weakSkills[n] = withWeakSkill(weakSkills[n], k + 1);
        }
        // Only the loop above writes p + 1 here. A pupil who mastered the whole range leaves entry
        // n free.
        if (recordNumbers[n] == p + 1) ++n;
    }
    return n;
}

void WeakList::selectAll(int count, bool on) {
    for (int e = 0; e < count && e < Entries; ++e) selected[e] = on ? 1 : 0;
}

}  // namespace melvarin
