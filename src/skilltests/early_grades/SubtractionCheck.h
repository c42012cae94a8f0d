#pragma once

#include <QList>
#include <QString>

#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/second_half/DecimalQuestions.h"

class QLabel;
class QLineEdit;

namespace melvarin {

class Random;

// A subtraction shown as done, L - S = D, to be checked by addition: S + D = L, the pupil
// typing L.
struct SubtractionCheckQuestion {
    int larger = 0;
    int smaller = 0;
    int difference = 0;
};
// Two numbers drawn afresh as `range` says; the larger (or the first, when both are equal)
// is L.
SubtractionCheckQuestion makeSubtractionCheck(Random& random, const NumberRange& range);
// Right when the typed number is the number L stands as in its caption.
bool judgeSubtractionCheck(const QString& shownLarger, const QString& typed);

// Frame f2: "اذكان " L "-" S "=" D, then "فأن", then S "+" D "=" and the answer box te2.
class SubtractionCheckFrame : public QuestionFrame {
    Q_OBJECT
public:
    SubtractionCheckFrame(QWidget* parent, const NumberRange& range);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    NumberRange range_;
    QList<QLabel*> numbers_;  // af6(4) L, af6(5) S, af6(6) D, a(3) S, a(2) D
    QLineEdit* answer_;
};

}  // namespace melvarin
