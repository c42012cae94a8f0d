#pragma once

#include <QComboBox>

#include "skilltests/frame/SkillTestWindow.h"
#include "support/FrameLayoutCheck.h"
#include "support/TestData.h"

namespace melvarin::testing {

// Chooses each position of the window's skill list in turn and checks its frame's layout;
// the pictures a question draws on may lie under its boxes and lists. Every control also
// keeps clear of the frame's caption and border.
inline void expectFramesLaidOut(SkillTestWindow& w, int positions) {
    w.show();
    auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
    for (int position = 0; position < positions; ++position) {
        chooseEntry(co, position);
        const QuestionFrame* frame = w.questionFrame(position);
        ASSERT_TRUE(frame) << position;
        // Pictures, and the rounded rectangles that rows lie on, stand under other controls.
        expectFrameLaidOut(w, position, frame->objectName(),
                           {QStringLiteral("zi_"), QStringLiteral("zm_"), QStringLiteral("imz_"),
                            QStringLiteral("Shape1_")});
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(frame->contentsRect().contains(control->geometry()))
                << control->objectName().toStdString();
    }
}

}  // namespace melvarin::testing
