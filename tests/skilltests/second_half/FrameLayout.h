#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>

#include "skilltests/frame/SkillTestWindow.h"
#include "support/TestData.h"
#include "ui/Widgets.h"

namespace melvarin::testing {

// Whether a control is one of the pictures a question draws on, over which its boxes and
// lists may be laid.
inline bool isPicture(const QWidget* control) {
    for (const char* prefix : {"zi_", "zm_", "imz_"})
        if (control->objectName().startsWith(QLatin1String(prefix))) return true;
    return false;
}

// Chooses each position of the window's skill list in turn: its frame fills the question
// area, every control inside it and no two controls on one another but over a picture.
// With MELVARIN_SHOTS set, the window is saved there as `<name>-<position>.png` for a
// person to look at.
inline void expectFramesLaidOut(SkillTestWindow& w, int positions) {
    w.show();
    auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
    const QRect area = twipsRect(SkillTestWindow::kQuestionLeft, SkillTestWindow::kQuestionTop,
                                 SkillTestWindow::kQuestionWidth, SkillTestWindow::kQuestionHeight);
    const QString shots = qEnvironmentVariable("MELVARIN_SHOTS");
    for (int position = 0; position < positions; ++position) {
        SCOPED_TRACE(position);
        chooseEntry(co, position);
        QuestionFrame* frame = w.questionFrame(position);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->geometry(), area);
        const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            const std::string name = control->objectName().toStdString();
            EXPECT_TRUE(frame->contentsRect().contains(control->geometry())) << name;
            for (QWidget* other : controls) {
                if (other == control || isPicture(control) || isPicture(other)) continue;
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << name << " / " << other->objectName().toStdString();
            }
        }
        if (!shots.isEmpty())
            w.grab().save(QDir(shots).filePath(
                QStringLiteral("%1-%2.png").arg(w.objectName()).arg(position)));
    }
}

}  // namespace melvarin::testing
