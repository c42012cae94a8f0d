/*
 * Maps each result mark to its painter from ui/Marks at the requested square size.
 */
#include "results/ResultMarks.h"

#include "ui/Marks.h"

namespace melvarin {

QPixmap resultMarkPicture(ResultMark mark, int size) {
    switch (mark) {
        case ResultMark::Correct:
            return correctMark(size);
        case ResultMark::Wrong:
            return wrongMark(size);
        case ResultMark::Untried:
            return untriedMark(size);
        case ResultMark::InTest:
            return inTestMark(size);
        case ResultMark::Absent:
            // Absent falls to the shared return, which also serves any value outside the five
            // enumerators.
            break;
    }
    return absentMark(size);
}

}  // namespace melvarin
