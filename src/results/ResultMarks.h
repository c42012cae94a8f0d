#pragma once

#include <QPixmap>

namespace melvarin {

// The pictures of the results grid and page: a green tick (skill answered right), a white
// cross on a red disc (answered wrong only), a blue question mark (never tried), and the
// row icons of a pupil who has a question open or has not.
enum class ResultMark { Correct, Wrong, Untried, InTest, Absent };

// Painted by the program at the given size (square), on a transparent ground; the three answer
// marks are the ones every window of the program draws.
QPixmap resultMarkPicture(ResultMark mark, int size);

}  // namespace melvarin
