#pragma once

#include <QDialog>
#include <memory>

namespace melvarin {

// The class results window of a grade (2 to 6), as the teacher menu opens it; null for any
// other grade.
std::unique_ptr<QDialog> makeClassResultsWindow(int grade);

}  // namespace melvarin
