/*
 * Provides the test fixture and the input helpers tests drive widgets with. TestEnvironment makes
 * its random source and a DataFiles over its temporary folder the process-wide ones while it
 * lives, and writes fixtures through that same data layer. The free helpers feed widgets key
 * events, drop-down activations and accessibility presses as a user or assistive tool would, and
 * fail the current test when a widget is missing or refuses.
 */
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace melvarin::testing {

// The globals are registered before the date is set and the files opened; a failed open is
// recorded as a non-fatal failure and construction goes on.
TestEnvironment::TestEnvironment(bool openFiles) {
    setRandom(&random);
    data = std::make_unique<DataFiles>(dir.path(), settingsPath());
    setDataFiles(data.get());
    data->setToday(fake.todayDate);
    if (openFiles) {
        auto failed = data->openDataFiles();
        EXPECT_FALSE(failed.has_value());
    }
}

// The destructor body runs before the members are destroyed, so neither global pointer outlives
// data or random.
TestEnvironment::~TestEnvironment() {
    setDataFiles(nullptr);
    setRandom(nullptr);
}

QByteArray TestEnvironment::fileBytes(const QString& name) const {
    QFile f(path(name));
    // A missing or unreadable file yields empty bytes, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TestEnvironment::writeSettings(const QByteArray& content) const {
    QFile f(settingsPath());
    // ASSERT_TRUE in a void helper returns from this helper only; the calling test goes on unless
    // it checks for a fatal failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

void TestEnvironment::writeFileBytes(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

PupilRecord TestEnvironment::pupil(const QStringList& nameParts, const QString& password,
                                   int recNumber) {
    PupilRecord r;
    r.setRecNumber(recNumber);
    // Only the first four name parts are kept; further parts are dropped silently.
    for (int i = 0; i < nameParts.size() && i < 4; ++i) r.setText(i, nameParts[i]);
    r.setPassword(password);
    return r;
}

void TestEnvironment::addPupils(int grade, int cls, const QList<PupilRecord>& pupils) {
    const int fileNo = FileNo::classFile(grade, cls);
    // Each pupil goes one past the current record count, after any records already there: with 2
    // records, two pupils land at 3 and 4. The pupil's own recNumber is written as given.
    for (const PupilRecord& p : pupils)
        data->writePupil(fileNo, data->recordCount(fileNo).value() + 1, p);
}

void TestEnvironment::addSkills(int grade, const QStringList& texts) {
    const int fileNo = DataFiles::catalogFileNumber(grade);
    for (const QString& t : texts) {
        SkillRecord s;
        // Recounting before each write numbers the skills in order: an empty catalog given 3 texts
        // gets records 1, 2, 3, and 3 is then stored as the grade's skill count.
        const int n = data->recordCount(fileNo).value() + 1;
        s.setRecNumber(n);
        s.setText(t);
        data->writeSkill(fileNo, n, s);
    }
    data->setSkillCount(grade, data->recordCount(fileNo).value());
}

QStringList numberedTexts(const QString& wording, int n) {
    QStringList texts;
    // For example "skill %1" with n = 3 gives "skill 1", "skill 2", "skill 3"; n of 0 or less
    // gives an empty list.
    for (int i = 1; i <= n; ++i) texts.append(wording.arg(i));
    return texts;
}

void typeText(QWidget* widget, const QString& text) {
    // A character beyond the first plane (an emoji) comes from the keyboard as one key event
    // carrying both halves of its pair; a line edit drops a half sent alone.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one makes length 2, so both halves go in one event; a
        // high surrogate at the end of the text is sent alone.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

void typeInto(QWidget* parent, const QString& box, const QString& text) {
    auto* edit = parent->findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr) << box.toStdString();
    // Cleared first so the typed text replaces what the box held rather than adding to it.
    edit->clear();
    typeText(edit, text);
}

void chooseEntry(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice;
    // emitting it reaches the slots connected to it.
    emit list->activated(index);
}

bool startAccessiblePress(QAbstractButton* button) {
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(button);
    if (!entry || !entry->actionInterface()) {
        ADD_FAILURE() << button->objectName().toStdString() << " has no accessible actions";
        return false;
    }
    QAccessibleActionInterface* actions = entry->actionInterface();
    if (!actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        ADD_FAILURE() << button->objectName().toStdString() << " cannot be pressed";
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Read straight after doAction: a button that took the animated click is held down until it
    // lands.
    return button->isDown();
}

void landAccessiblePresses() {
    // qWait processes events while waiting, which lets the animated clicks' timers fire.
    QTest::qWait(150);
}

void pressThroughAccessibility(QAbstractButton* button) {
    EXPECT_TRUE(startAccessiblePress(button)) << button->objectName().toStdString();
    landAccessiblePresses();
    EXPECT_FALSE(button->isDown()) << button->objectName().toStdString();
}

}  // namespace melvarin::testing
