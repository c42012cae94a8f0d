#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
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

// The texts of a list's rows, in order.
inline QStringList rows(const QListWidget* l) {
    QStringList texts;
    for (int i = 0; i < l->count(); ++i) texts.append(l->item(i)->text());
    return texts;
}

// Missed skill numbers as a mastery list writes them, from down to to.
inline QString numbersDown(int from, int to) {
    QString s;
    for (int n = from; n >= to; --n) s += QString::number(n) + QStringLiteral(" ,");
    return s;
}

}  // namespace melvarin::testing
