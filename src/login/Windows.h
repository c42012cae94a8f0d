#pragma once

#include <QDialog>
#include <memory>

namespace melvarin {

// The windows the login window hands a pupil or the teacher to; null where the road
// leads to no window.
std::unique_ptr<QDialog> makeFirstHalfWindow(int grade);
std::unique_ptr<QDialog> makeSecondHalfWindow(int grade);
std::unique_ptr<QDialog> makeTeacherMenu();

}  // namespace melvarin
