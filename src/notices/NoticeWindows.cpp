#include "notices/NoticeWindows.h"

#include "notices/ParentNoticeWindow.h"

namespace melvarin {

std::unique_ptr<QDialog> makeParentNoticeWindow(int grade) {
    // Grades without a notice window of their own are served by the grade-6 one.
    const NoticeCopy* copy = ParentNoticeWindow::copyOf(grade);
    if (!copy) copy = ParentNoticeWindow::copyOf(6);
    return std::make_unique<ParentNoticeWindow>(*copy);
}

}  // namespace melvarin
