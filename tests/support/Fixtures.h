#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <QtEndian>

namespace melvarin::testing {

// A window's control by its object name; a missing one fails the test.
template <class W = QLabel>
W* child(const QWidget* window, const QString& name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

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

// Whether a digit box is painted the bright green of an asked digit.
inline bool isGreen(const QLabel* digit) {
    return digit->autoFillBackground() &&
           digit->palette().color(QPalette::Window) == QColor(0, 255, 0);
}

// Little-endian fields of raw record bytes, read here apart from the record classes.
inline qint16 i16At(const QByteArray& b, int offset) {
    return qFromLittleEndian<qint16>(b.constData() + offset);
}
inline qint32 i32At(const QByteArray& b, int offset) {
    return qFromLittleEndian<qint32>(b.constData() + offset);
}

// Where the tests keep pictures and printouts for a person to look at: the folder that
// MELVARIN_SHOTS names; empty (keep nothing) when it is not set.
inline QString screenshotFolder() {
    return qEnvironmentVariable("MELVARIN_SHOTS");
}

// Saves a grab of the window in the screenshot folder, for a person to look at.
inline void keepScreenshot(QWidget* window, const QString& fileName) {
    // Lists lay out their items on a posted event.
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    const QString dir = screenshotFolder();
    if (!dir.isEmpty()) shot.save(dir + QLatin1Char('/') + fileName);
}

}  // namespace melvarin::testing
