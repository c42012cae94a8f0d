#pragma once

#include <QComboBox>

namespace melvarin {

// The program's drop-down list. A list shown disabled keeps its entry: the toolkit refuses the
// mouse, the keys and the wheel, but an assistive tool's "press" (through the accessibility
// tree) opens the list regardless, and a click on an entry there would change it. A hidden
// list is never pressed by a user either. Such a list does not open.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override;
};

}  // namespace melvarin
