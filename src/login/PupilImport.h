#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/DataFiles.h"
#include "data/Records.h"

namespace melvarin {

// How a step of an import ended: staging the pupils, or placing them in the class files.
struct ImportStep {
    // Not Done when a record could not be read or written; the step stopped there.
    RecordStatus status = RecordStatus::Done;
    // The file that could not be read or written.
    QString fileName;
    // Records staged, or pupils placed in class files (one whose record is in its class file
    // unconfirmed counts as placed).
    int count = 0;
    // Pupils not placed because their class already had its 51.
    int leftOut = 0;
};

// Places staging records 1 to `count` into the class files named by their grade and class
// texts, each class from record 1 on in staging order. Records whose grade or class is not
// a whole number from 1 to 6 are skipped. Class records past the last one placed keep what
// they held.
ImportStep distributeStaging(DataFiles& data, int count);

// Writes `count` records into the staging file as records 1, 2, ..., record i as `record(i)`
// gives it, or stops at the first that is not given (its file could not be read: `source`).
ImportStep stageRecords(DataFiles& data, int count, const QString& source,
                        const std::function<std::optional<PupilRecord>(int i)>& record);

// Copies every entry of the outside pupil list into the staging file as records 1, 2, ...
ImportStep stageOutsidePupils(DataFiles& data);

// The staging record made from one row of the school administration's pupil table
// (fields by position: 0 the outside id, 3 to 6 the name parts, 12 the grade, 14 the class).
PupilRecord stagingRecordFromRow(const QStringList& fields, int row,
                                 const QString& defaultPassword);

}  // namespace melvarin
