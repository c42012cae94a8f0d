#pragma once

#include <cstddef>

namespace melvarin {

// The entry of a table of per-grade constants that serves a grade (its `grade` member), or
// null for a grade the table does not list.
template <class Entry, std::size_t N>
const Entry* entryForGrade(const Entry (&table)[N], int grade) {
    for (const Entry& e : table)
        if (e.grade == grade) return &e;
    return nullptr;
}

}  // namespace melvarin
