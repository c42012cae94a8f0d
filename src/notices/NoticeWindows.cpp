#include "notices/NoticeWindows.h"

#include "ui/StandInWindow.h"

namespace melvarin {

std::unique_ptr<QDialog> makeParentNoticeWindow(int grade) {
    const QString name = QLatin1String(grade == 5 ? "Form23" : grade == 4 ? "Form24" : "Form30");
    return std::make_unique<StandInWindow>(name, name);
}

}  // namespace melvarin
