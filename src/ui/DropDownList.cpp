/*
 * Keeps a disabled or hidden list from opening its popup.
 */
#include "ui/DropDownList.h"

namespace melvarin {

void DropDownList::showPopup() {
    if (!isEnabled() || !isVisible()) return;
    QComboBox::showPopup();
}

}  // namespace melvarin
