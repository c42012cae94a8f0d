/*
 * Sets the program's name, a right-to-left layout direction and a 9-point default font.
 */
#include "ui/Application.h"

#include <QApplication>
#include <QFont>

namespace melvarin {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Melvarin"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

}  // namespace melvarin
