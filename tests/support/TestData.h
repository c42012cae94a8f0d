#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QComboBox;
class QWidget;

#include "data/DataFiles.h"
#include "support/FakePlatform.h"

namespace melvarin::testing {

// A temporary data folder with the program's files opened in it, a fake platform and a
// deterministic random source installed for the test's lifetime.
class TestEnvironment {
public:
    explicit TestEnvironment(bool openFiles = true);
    ~TestEnvironment();

    QString path(const QString& name) const { return dir.filePath(name); }
    // The machine's settings file of the test, in a folder apart from the data folder.
    QString settingsPath() const { return machineDir.filePath(QStringLiteral("melvarin.ini")); }
    void writeSettings(const QByteArray& content) const;
    QByteArray fileBytes(const QString& name) const;
    void writeFileBytes(const QString& name, const QByteArray& bytes) const;

    // A pupil record with name parts and password, as a test fixture.
    static PupilRecord pupil(const QStringList& nameParts, const QString& password,
                             int recNumber = 0);
    // Appends records to a class file through the data layer.
    void addPupils(int grade, int cls, const QList<PupilRecord>& pupils);
    void addSkills(int grade, const QStringList& texts);

    QTemporaryDir dir;
    QTemporaryDir machineDir;
    FakePlatform fake;
    ClockRandom random;
    std::unique_ptr<DataFiles> data;
};

// The texts wording.arg(1) .. wording.arg(n), a catalog of numbered skills for a test.
QStringList numberedTexts(const QString& wording, int n);

// Types text one key event per character (QTest::keyClicks cannot type Arabic); a surrogate
// pair is one character.
void typeText(QWidget* widget, const QString& text);
// Replaces what the line edit `box` among `parent`'s children holds by `text`, typed key by
// key; a missing box fails the test.
void typeInto(QWidget* parent, const QString& box, const QString& text);
// Chooses an entry of a drop-down list as a click would.
void chooseEntry(QComboBox* list, int index);

// Presses a button as an assistive tool does, through its entry in the accessibility tree, which
// lists hidden widgets too. The press is an animated click that lands a tenth of a second later:
// startAccessiblePress only starts it and tells whether the button took it (is held down);
// landAccessiblePresses waits past the tenth of a second in which the clicks started land (the
// caller checks that no button is still held down).
bool startAccessiblePress(QAbstractButton* button);
void landAccessiblePresses();
// Both, for one button.
void pressThroughAccessibility(QAbstractButton* button);

}  // namespace melvarin::testing
