#include "results/ResultsWindows.h"

#include "ui/StandInWindow.h"

namespace melvarin {

std::unique_ptr<QDialog> makeClassResultsWindow(int grade) {
    const char* names[] = {"", "", "Form33", "Form37", "Form7", "Form12", "Form29"};
    const QString name = QString::fromLatin1(grade >= 2 && grade <= 6 ? names[grade] : "");
    return std::make_unique<StandInWindow>(name, name);
}

}  // namespace melvarin
