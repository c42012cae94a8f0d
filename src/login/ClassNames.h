#pragma once

class QComboBox;
class QListWidget;

namespace melvarin {

// Lists the full name of every record of the class chosen in two lists (grade, class),
// however many there are. Does nothing while either list has no choice.
void showClassNames(const QComboBox* grade, const QComboBox* cls, QListWidget* names);

}  // namespace melvarin
