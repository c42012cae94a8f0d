#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/DataFiles.h"
#include "data/Records.h"

namespace melvarin {

// Outcome of placing staging records into the class files.
struct Distribution {
    int placed = 0;
    // Pupils not placed because their class already had its 51.
    int leftOut = 0;
    // Not Done when a record could not be read or written; the distribution stopped there.
    RecordStatus status = RecordStatus::Done;
};

// Places staging records 1 to `count` into the class files named by their grade and class
// texts, each class from record 1 on in staging order. Records whose grade or class is not
// a whole number from 1 to 6 are skipped. Class records past the last one placed keep what
// they held.
Distribution distributeStaging(DataFiles& data, int count);

// Copies every entry of the outside pupil list into the staging file as records 1, 2, ...
// Sets `count` to how many it wrote; not Done when a record could not be read or written.
RecordStatus stageOutsidePupils(DataFiles& data, int& count);

// The staging record made from one row of the school administration's pupil table
// (fields by position: 0 the outside id, 3 to 6 the name parts, 12 the grade, 14 the class).
PupilRecord stagingRecordFromRow(const QStringList& fields, int row,
                                 const QString& defaultPassword);

}  // namespace melvarin
