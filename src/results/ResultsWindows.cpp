/*
 * Builds a grade's class results window from its copy; a grade that has no copy gives null.
 */
#include "results/ResultsWindows.h"

#include "results/ClassResultsWindow.h"

namespace melvarin {

std::unique_ptr<QDialog> makeClassResultsWindow(int grade) {
    const ClassResultsCopy* copy = ClassResultsWindow::copyOf(grade);
    if (!copy) return nullptr;
    return std::make_unique<ClassResultsWindow>(*copy);
}

}  // namespace melvarin
