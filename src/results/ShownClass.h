#pragma once

#include <QString>

#include "data/ClassSlots.h"

namespace melvarin {

// The class a results window shows: its slot tables and the grade and class they were
// loaded from. Every action that reads or writes a pupil's record goes to this class, never
// to what the grade and class boxes hold at the moment, so it cannot reach a class other
// than the one on the screen.
class ShownClass {
public:
    // Loads the class of the two box texts; both must be whole numbers from 1 to 6. A refused
    // load empties the tables and leaves no class shown.
    bool load(const QString& gradeText, const QString& classText);

    bool loaded() const { return grade_ > 0; }
    int grade() const { return grade_; }
    int cls() const { return class_; }
    int fileNo() const;

    ClassSlots tables;

    bool operator==(const ShownClass&) const = default;

private:
    int grade_ = 0;
    int class_ = 0;
};

}  // namespace melvarin
