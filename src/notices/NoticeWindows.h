#pragma once

#include <QDialog>
#include <memory>

namespace melvarin {

// The parent-notice window of a grade, as a class results window opens it.
std::unique_ptr<QDialog> makeParentNoticeWindow(int grade);

}  // namespace melvarin
