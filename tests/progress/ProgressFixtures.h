#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <memory>

#include "support/TestData.h"
#include "ui/Widgets.h"

namespace melvarin::testing {

// Catalog wordings "مهارة 1" to "مهارة n", one per record.
inline QStringList skillTexts(int n) {
    QStringList texts;
    for (int i = 1; i <= n; ++i) texts.append(QStringLiteral("مهارة %1").arg(i));
    return texts;
}

// A catalog wording as a label shows it: the whole stored field, padding included.
inline QString storedSkillText(int n) {
    return QStringLiteral("مهارة %1").arg(n).leftJustified(100);
}

// A skill wording that fills the whole 100 characters of its field.
inline QString fullWording() {
    return QStringLiteral(
        "قراءة الأعداد حتى 999 999 999 وكتابتها بالأرقام والحروف وتحديد القيمة المكانية لكل رقم "
        "في العدد كلها");
}

// Whether a word-wrapped label shows the whole of its text.
inline bool showsWholeText(const QLabel* label) {
    return label->heightForWidth(label->width()) <= label->height();
}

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

template <class W = QLabel>
W* child(const QWidget* window, const QString& name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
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
