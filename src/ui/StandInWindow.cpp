/*
 * Builds a dialog of 6000 by 3000 twips holding the four empty labels l, c, c1 and cm, so that
 * handOver can fill them and labelText can read them back.
 */
#include "ui/StandInWindow.h"

#include <QLabel>

#include "ui/Widgets.h"

namespace melvarin {

StandInWindow::StandInWindow(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setupWindow(this, name, caption, 6000, 3000);
    makeLabel(this, QStringLiteral("l"), QString(), 600, 600, 4800, 300);
    makeLabel(this, QStringLiteral("c"), QString(), 600, 1000, 1200, 300);
    makeLabel(this, QStringLiteral("c1"), QString(), 600, 1400, 1200, 300);
    makeLabel(this, QStringLiteral("cm"), QString(), 600, 1800, 4800, 300);
}

}  // namespace melvarin
