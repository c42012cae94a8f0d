#pragma once

namespace melvarin {

// What every window of the program takes from the application: right-to-left layout, one
// font family that has Arabic (so that a line is never split across fonts), and the
// program's name, which message boxes carry as their title. No display name is set: the
// toolkit would append it to every title bar, and a window's title bar shows its caption
// alone.
void setUpApplication();

}  // namespace melvarin
