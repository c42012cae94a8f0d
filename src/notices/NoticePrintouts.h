#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "data/Records.h"

namespace melvarin {

class PrintSurface;
struct WeakList;

// What the printed weak-pupil list takes from the notice window besides the list itself.
struct WeakListHeading {
    QString grade;  // the texts of the grade and class boxes
    QString cls;
    QString firstSkill;  // the captions of the two range labels
    QString lastSkill;
};

// One row of the printed list: the pupil's name and weak-skills text.
struct WeakListRow {
    QString name;
    QString skills;
};

// The rows the list prints: the selected entries among the first `count`, in list order, up to
// the first entry that holds no pupil.
std::vector<WeakListRow> selectedRows(const WeakList& list, int count);

// The rows as one print job: page 1 with the letterhead, 34 rows on it and 37 on every later
// page. Returns whether the job reached the printer.
bool printWeakPupilList(PrintSurface& out, const WeakListHeading& heading,
                        const std::vector<WeakListRow>& rows);

// The letter to the guardian of entry e: one job, the unmastered skills of the list's range each
// on a numbered line with its wording (`skillTexts` by skill number). Returns whether the job
// reached the printer.
bool printGuardianLetter(PrintSurface& out, const WeakList& list, int e,
                         const std::array<QString, kSkillSlots + 1>& skillTexts,
                         const QString& webAddress);

// The weak-skills text cut after a whole number, with "…", when it is wider than `width`.
QString fitWeakSkills(const QString& text, int width,
                      const std::function<int(const QString&)>& widthOf);

}  // namespace melvarin
