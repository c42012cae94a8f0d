#pragma once

#include <QList>
#include <QStringList>

#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;

namespace melvarin {

// A question frame whose answer is typed into boxes, each judged against its key in order.
// The boxes keep what the pupil typed from question to question unless the kind empties
// them.
class AnswerBoxesFrame : public QuestionFrame {
    Q_OBJECT
public:
    Verdict judge(QuestionContext& context) override;
    const QStringList& keys() const { return keys_; }

protected:
    // `focusWrongBox`: a wrong answer puts the focus in the first wrong box.
    AnswerBoxesFrame(QWidget* parent, const QString& name, bool focusWrongBox);
    // The question's numbers into the number labels, and its keys.
    void showQuestion(const QStringList& shown, const QStringList& keys);
    // The box that makes the answer wrong, -1 for none; by default the first whose number
    // is not its key's (the later boxes are not read then).
    virtual int firstWrong(const QStringList& typed) const;

    QList<QLabel*> numbers_;
    QList<QLineEdit*> boxes_;

private:
    bool focusWrongBox_;
    QStringList keys_;
};

}  // namespace melvarin
