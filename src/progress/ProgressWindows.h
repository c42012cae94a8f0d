#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace melvarin {

// The pupil-level window a test window opens ("Form14", "Form13", "Form27", "Form34",
// "Form38"),
// set up as the test window hands it over: grade, class and record number texts in that
// order (setting the record number loads the class), then the pupil shown by the scroll bar.
// Null for a name that is not one of these copies.
std::unique_ptr<QDialog> makePupilLevelWindow(const QString& name, const QString& grade,
                                              const QString& cls, const QString& recordText,
                                              int pupil);

// The class-mastery window of a half-year ("Form17", "Form18", "Form20", "Form22", "Form28"),
// opened with nothing passed. Null for a name that is not one of these copies.
std::unique_ptr<QDialog> makeClassMasteryWindow(const QString& name);

}  // namespace melvarin
