#pragma once

#include <functional>

class QWidget;

namespace melvarin {

// Runs an action on every double click on a widget; labels have no signal of their own
// for it.
void onDoubleClick(QWidget* widget, std::function<void()> action);

}  // namespace melvarin
