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
    // What the tables hold of the shown class.
    enum class Rows {
        // Nothing: the class has not been read since it was chosen.
        Unread,
        // The class as the last load read it.
        Current,
        // The class as an earlier load read it: the last one could not read the file.
        Stale,
    };

    // Loads the class of the two box texts; both must be whole numbers from 1 to 6. Box texts
    // that name no class empty the tables and leave no class shown. A class file that cannot
    // be read leaves the class shown: the rows of its last read are kept, marked stale, when
    // it is the class shown before; another class's rows are dropped.
    ClassLoad load(const QString& gradeText, const QString& classText);
    ClassLoad load(int grade, int cls);

    bool loaded() const { return grade_ > 0; }
    Rows rows() const { return rows_; }
    bool current() const { return rows_ == Rows::Current; }
    int grade() const { return grade_; }
    int cls() const { return class_; }
    int fileNo() const;

    ClassSlots tables;

    bool operator==(const ShownClass&) const = default;

private:
    int grade_ = 0;
    int class_ = 0;
    Rows rows_ = Rows::Unread;
};

}  // namespace melvarin
