#include "progress/ProgressWindows.h"

#include "ui/StandInWindow.h"
#include "ui/Widgets.h"

namespace melvarin {

std::unique_ptr<QDialog> makePupilLevelWindow(const QString& name, const QString& grade, const QString& cls,
                                              const QString& recordText, int) {
    auto w = std::make_unique<StandInWindow>(name, name);
    handOver(w.get(), QString(), grade, cls, recordText);
    return w;
}

std::unique_ptr<QDialog> makeClassMasteryWindow(const QString& name) {
    return std::make_unique<StandInWindow>(name, name);
}

}  // namespace melvarin
