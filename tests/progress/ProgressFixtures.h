#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <memory>

#include "support/Fixtures.h"
#include "support/TestData.h"
#include "ui/Widgets.h"

namespace melvarin::testing {

inline QString storedName(const QString& name) {
    return name.leftJustified(40);
}

// Skill indexes from..to.
inline QList<int> skillRange(int from, int to) {
    QList<int> r;
    for (int k = from; k <= to; ++k) r.append(k);
    return r;
}

// Missed skill numbers as a mastery list writes them, from down to to.
inline QString numbersDown(int from, int to) {
    QString s;
    for (int n = from; n >= to; --n) s += QString::number(n) + QStringLiteral(" ,");
    return s;
}

// Saves a grab of the window where MELVARIN_SCREENSHOTS points, for a person to look at.
inline void keepScreenshot(QWidget* window, const QString& fileName) {
    // Lists lay out their items on a posted event.
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    const QString dir = qEnvironmentVariable("MELVARIN_SCREENSHOTS");
    if (!dir.isEmpty()) shot.save(dir + QLatin1Char('/') + fileName);
}

}  // namespace melvarin::testing
