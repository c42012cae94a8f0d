#pragma once

#include <QPixmap>

namespace melvarin {

// The marks a pupil's answers are shown with, painted here at any size so that every
// window draws the same ones: a green tick for a skill answered right, a white cross on a
// red disc for one answered wrong, a blue question mark for one not tried.
QPixmap correctMark(int size);
QPixmap wrongMark(int size);
QPixmap untriedMark(int size);
// A pupil's row icons: a green figure with a pencil while a question is open, a grey figure
// with a red cross while none is.
QPixmap inTestMark(int size);
QPixmap absentMark(int size);

}  // namespace melvarin
