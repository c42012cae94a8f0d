#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "login/LoginWindow.h"
#include "platform/SingleInstance.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

namespace melvarin::testing {

// A login window loaded over a temporary data folder, its single-instance lock in a
// folder of its own.
struct LoginFixture {
    // `settings`: the content of the machine's settings file, in place before start-up.
    explicit LoginFixture(const QByteArray& settings = {}) {
        if (!settings.isEmpty()) env.writeSettings(settings);
        loaded = window.load(instance);
        window.show();
    }

    template <class T = QWidget>
    T* child(const QString& name) {
        return melvarin::testing::child<T>(&window, name);
    }
    QComboBox* names() { return child<QComboBox>(QStringLiteral("Co")); }

    // Chooses grade and class (which lists the class) and, from 0 on, a name.
    void choose(int grade, int cls, int nameIndex = -1) {
        chooseEntry(child<QComboBox>(QStringLiteral("c")), grade - 1);
        chooseEntry(child<QComboBox>(QStringLiteral("c1")), cls - 1);
        if (nameIndex >= 0) chooseEntry(names(), nameIndex);
    }
    void type(const QString& box, const QString& text) {
        auto* edit = child<QLineEdit>(box);
        edit->clear();
        typeText(edit, text);
    }
    void click(const QString& button) { child<QPushButton>(button)->click(); }
    // Opens the name editor on the chosen name with `code` and appends a pupil named "x x x x".
    void appendThroughEditor(const QString& code) {
        env.fake.queueInput(code);
        QTest::mouseDClick(child("Label4"), Qt::LeftButton);
        for (int i = 0; i < 4; ++i) type(QStringLiteral("nam_%1").arg(i), QStringLiteral("x"));
        click(QStringLiteral("Command10"));
    }

    TestEnvironment env;
    QTemporaryDir lockDir;
    SingleInstance instance{lockDir.filePath(QStringLiteral("melvarin.lock"))};
    LoginWindow window;
    bool loaded = false;
};

// Pupils named by a prefix and their position, all with one password.
inline QList<PupilRecord> numberedPupils(int count,
                                         const QString& password = QStringLiteral("1234")) {
    QList<PupilRecord> pupils;
    for (int i = 1; i <= count; ++i)
        pupils.append(
            TestEnvironment::pupil({QStringLiteral("طالب"), QString::number(i)}, password, i));
    return pupils;
}

}  // namespace melvarin::testing
