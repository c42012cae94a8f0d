#pragma once

#include <QString>

#include "notices/WeakList.h"

namespace melvarin::testing {

// A pupil's name as the list keeps it: padded to 40 characters.
inline QString paddedName(const QString& name) {
    return name.leftJustified(40);
}

// A weak list of `n` pupils "طالب 1" .. "طالب n" (records 1..n), every entry selected, each
// with the weak-skills text "1".
inline WeakList listOfPupils(int n) {
    WeakList list;
    list.clear();
    for (int e = 0; e < n; ++e) {
        list.pupils.pupilNames[e] = paddedName(QStringLiteral("طالب %1").arg(e + 1));
        list.pupils.pupilRecordNumbers[e] = e + 1;
        list.recordNumbers[e] = e + 1;
        list.selected[e] = 1;
        list.weakSkills[e] = QStringLiteral("1");
    }
    return list;
}

}  // namespace melvarin::testing
