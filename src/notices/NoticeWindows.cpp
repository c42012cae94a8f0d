#include "notices/NoticeWindows.h"

#include "ui/StandInWindow.h"

namespace melvarin {

std::unique_ptr<QDialog> makeParentNoticeWindow(int grade) {
    const QString name = QStringLiteral("ParentNotice%1").arg(grade);
    return std::make_unique<StandInWindow>(name, name);
}

}  // namespace melvarin
