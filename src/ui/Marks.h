#pragma once

#include <QPixmap>

namespace melvarin {

// The marks a pupil's answers are shown with, painted here at any size so that every
// window draws the same ones: a green tick for a skill answered right, a white cross on a
// red disc for one answered wrong, a blue question mark for one not tried.
QPixmap correctMark(int size);
QPixmap wrongMark(int size);
QPixmap untriedMark(int size);

}  // namespace melvarin
