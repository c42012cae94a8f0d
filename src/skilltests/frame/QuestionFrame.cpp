#include "skilltests/frame/QuestionFrame.h"

#include <QPushButton>

#include "skilltests/frame/SkillTestWindow.h"
#include "ui/Widgets.h"

namespace melvarin {

const QStringList& fractionNames() {
    static const QStringList names = {
        QStringLiteral("نصف"),         QStringLiteral("ثلث"),         QStringLiteral("ثلثين"),
        QStringLiteral("ربع"),         QStringLiteral("ربعين"),       QStringLiteral("ثلاثة ارباع"),
        QStringLiteral("خمس"),         QStringLiteral("خمسين"),       QStringLiteral("ثلاثة اخماس"),
        QStringLiteral("اربعة اخماس"), QStringLiteral("سدس"),         QStringLiteral("سدسين"),
        QStringLiteral("ثلاثة اسداس"), QStringLiteral("اربعة اسداس"), QStringLiteral("خمسة اسداس"),
        QStringLiteral("سبع"),         QStringLiteral("سبعين"),       QStringLiteral("ثلاثة اسباع"),
        QStringLiteral("اربعة اسباع"), QStringLiteral("خمسة اسباع"),  QStringLiteral("ستة اسباع"),
    };
    return names;
}

NamedFraction namedFraction(int n) {
    if (n <= 0) return {1, 2};
    if (n <= 2) return {n, 3};
    if (n <= 5) return {n - 2, 4};
    if (n <= 9) return {n - 5, 5};
    if (n <= 14) return {n - 9, 6};
    return {n - 14, 7};
}

void setUpQuestionFrame(QuestionFrame* frame, const QString& name, const QString& caption) {
    frame->setObjectName(name);
    frame->setTitle(caption);
    QFont font = frame->font();
    font.setPointSize(12);
    frame->setFont(font);
    frame->resize(twips(SkillTestWindow::kQuestionWidth), twips(SkillTestWindow::kQuestionHeight));
}

QPushButton* QuestionFrame::addAnswerButton(const QString& name, int left, int top, int width,
                                            int height) {
    QPushButton* button = makeButton(this, name, kAnswerCaption, left, top, width, height);
    connect(button, &QPushButton::clicked, this, &QuestionFrame::answerRequested);
    return button;
}

}  // namespace melvarin
