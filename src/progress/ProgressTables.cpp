/*
 * Sorts a class's pupils into four mastery lists from their correct and wrong flags over a counted
 * range of skills, and builds the footer counts and missed-skill texts shown beside them.
 * buildMasteryLists counts each pupil's mastered skills, masteryListOf picks the list, and
 * missedSkillsText names what is left.
 */
#include "progress/ProgressTables.h"

#include <QStringList>
#include <algorithm>

namespace melvarin {

namespace {
const QString kNoneMastered = QStringLiteral("لم يتقن ولامهاره");
const QString kAllMastered = QStringLiteral("اتقن الجميع");
}  // namespace

SkillStanding skillStanding(const ClassSlots& table, int slot, int skillIndex) {
    // One correct answer outranks any wrong ones; wrong counts only when nothing was answered
    // right.
    if (table.correctFlags[slot][skillIndex] > 0) return SkillStanding::Mastered;
    if (table.wrongFlags[slot][skillIndex] > 0) return SkillStanding::WrongOnly;
    return SkillStanding::Untried;
}

QString missedSkillsText(const ClassSlots& table, int slot, CountedRange range) {
    QList<int> missed;
    for (int k = range.first; k <= range.last; ++k)
        if (table.correctFlags[slot][k] < 1) missed.append(k);
    return missedSkillsText(missed);
}

QString missedSkillsText(const QList<int>& missedIndexes) {
    QString text;
    // Prepending reverses the order: missed indexes 2 and 5 give "6 ,3 ,".
    for (int k : missedIndexes) text.prepend(QString::number(k + 1) + QStringLiteral(" ,"));
    return text;
}

int masteredCount(const ClassSlots& table, int slot, CountedRange range) {
    int n = 0;
    for (int k = range.first; k <= range.last; ++k)
        if (table.correctFlags[slot][k] >= 1) ++n;
    return n;
}

namespace {
constexpr int kLowLevelTop = 8;  // the most skills a pupil of the second list has mastered
}  // namespace

int masteryListOf(int mastered, int counted) {
    if (mastered < 1) return 0;
    // Only a pupil with every counted skill stands beside "mastered all"; however many skills
    // a range counts, nobody drops out of the lists and every missing skill is named.
    if (mastered >= counted) return 3;
    // With 12 counted: 0 goes to list 0, 1 to 8 to list 1, 9 to 11 to list 2, and 12 to list 3.
    if (mastered <= kLowLevelTop) return 1;
    return 2;
}

QString masteryFooter(int list, int counted) {
    int from = 0, to = 0;
    switch (list) {
        case 0:
            break;
        case 1:
            from = 1;
            // The min keeps list 1 off the all-mastered count: with 6 counted it shows 1-2-3-4-5,
            // and list 2, running from 9 to 5, gets an empty text.
            to = std::min(kLowLevelTop, counted - 1);
            break;
        case 2:
            from = kLowLevelTop + 1;
            to = counted - 1;
            break;
        default:
            from = to = counted;
            break;
    }
    QStringList counts;
    for (int n = from; n <= to; ++n) counts.append(QString::number(n));
    return counts.join(QLatin1Char('-'));
}

MasteryLists buildMasteryLists(const ClassSlots& table, CountedRange range) {
    MasteryLists lists;
    const int count = table.count();
    for (int p = 0; p < count; ++p) {
        const int list = masteryListOf(masteredCount(table, p, range), range.size());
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
