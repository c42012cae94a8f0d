#pragma once

#include <QString>
#include <optional>

#include "data/DataFiles.h"

namespace melvarin {

// Writes "= r =" into the second and fourth name parts of every record r of a class, so
// each pupil's full name shows the record it lies in. Stops at a record that could not be
// read or written.
RecordStatus markNameParts(DataFiles& data, int grade, int cls);

struct ExportFailure {
    QString fileName;
    // True when the file could be neither opened nor created; false when a write failed.
    bool opening = false;
    // True when a class record could not be read (fileName is the class file's).
    bool reading = false;
};

// Copies classes 4/1, 4/2, 5/1 and 5/2 into the older record format (asf41.mdb ... asf52.mdb),
// as many records as each class held at start-up. The old files are written over from
// record 1 and stay open for the rest of the run.
std::optional<ExportFailure> exportOldFormat(DataFiles& data);

}  // namespace melvarin
