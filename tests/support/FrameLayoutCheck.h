#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <algorithm>

#include "skilltests/frame/SkillTestWindow.h"
#include "support/Fixtures.h"
#include "ui/Widgets.h"

namespace melvarin::testing {

// A frame shown in a window fills the question area, and every control it shows lies inside
// it with no two on one another (controls whose name starts with one of `overlaid` are meant
// to lie over or under others, as pictures do, and are left out). The window is kept as a
// screenshot `<window>-<shot>.png` for a person to look at.
inline void expectShownFrameLaidOut(const SkillTestWindow& w, const QWidget* frame,
                                    const QString& shot, const QStringList& overlaid = {}) {
    const QString name = frame->objectName();
    EXPECT_TRUE(frame->isVisible()) << name.toStdString();
    const QRect area = twipsRect(SkillTestWindow::kQuestionLeft, SkillTestWindow::kQuestionTop,
                                 SkillTestWindow::kQuestionWidth, SkillTestWindow::kQuestionHeight);
    EXPECT_EQ(frame->geometry(), area) << name.toStdString();
    EXPECT_TRUE(QRect(QPoint(0, 0), w.size()).contains(frame->geometry()));
    QList<QWidget*> shown;
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() &&
            std::none_of(overlaid.begin(), overlaid.end(), [child](const QString& prefix) {
                return child->objectName().startsWith(prefix);
            }))
            shown.append(child);
    for (QWidget* child : shown) {
        const std::string named = name.toStdString() + " " + child->objectName().toStdString();
        EXPECT_TRUE(frame->rect().contains(child->geometry())) << named;
        for (QWidget* other : shown) {
            if (other == child) continue;
            EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                << named << " / " << other->objectName().toStdString();
        }
    }
    keepScreenshot(const_cast<SkillTestWindow*>(&w),
                   QStringLiteral("%1-%2.png").arg(w.objectName(), shot));
}

// The same for the frame of the window's question at `position`, saved as
// `<window>-<position>.png`.
inline void expectFrameLaidOut(const SkillTestWindow& w, int position, const QString& name,
                               const QStringList& overlaid = {}) {
    const QuestionFrame* frame = w.questionFrame(position);
    ASSERT_TRUE(frame) << position;
    EXPECT_EQ(frame->objectName(), name);
    expectShownFrameLaidOut(w, frame, QString::number(position), overlaid);
}

}  // namespace melvarin::testing
