#include "progress/ProgressTables.h"

namespace melvarin {

namespace {
const QString kNoneMastered = QStringLiteral("لم يتقن ولامهاره");
const QString kAllMastered = QStringLiteral("اتقن الجميع");
}  // namespace

SkillStanding skillStanding(const ClassSlots& table, int slot, int skillIndex) {
    if (table.correctFlags[slot][skillIndex] > 0) return SkillStanding::Mastered;
    if (table.wrongFlags[slot][skillIndex] > 0) return SkillStanding::WrongOnly;
    return SkillStanding::Untried;
}

QString missedSkillsText(const ClassSlots& table, int slot, CountedRange range) {
    QString text;
    for (int k = range.first; k <= range.last; ++k)
        if (table.correctFlags[slot][k] < 1)
            text.prepend(QString::number(k + 1) + QStringLiteral(" ,"));
    return text;
}

int masteredCount(const ClassSlots& table, int slot, CountedRange range) {
    int n = 0;
    for (int k = range.first; k <= range.last; ++k)
        if (table.correctFlags[slot][k] >= 1) ++n;
    return n;
}

int masteryListOf(int mastered) {
    if (mastered < 1) return 0;
    if (mastered <= 8) return 1;
    if (mastered <= 16) return 2;
    // The top list holds every pupil who reached 17: a second-half range counts more
    // skills than that, and its best pupils must not drop out of the lists.
    return 3;
}

MasteryLists buildMasteryLists(const ClassSlots& table, CountedRange range) {
    MasteryLists lists;
    const int count = table.count();
    for (int p = 0; p < count; ++p) {
        const int list = masteryListOf(masteredCount(table, p, range));
        QString beside;
        if (list == 0)
            beside = kNoneMastered;
        else if (list == 3)
            beside = kAllMastered;
        else
            beside = missedSkillsText(table, p, range);
        lists[list].append({p, table.pupilNames[p], beside});
    }
    return lists;
}

}  // namespace melvarin
