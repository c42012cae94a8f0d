#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

#include "skilltests/first_half/NumberReadingQuestions.h"
#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace melvarin {

// The instruction line across the top of the grade-5 window's number-reading frames (twips).
inline constexpr QRect kInstructionPlace{720, 360, 9000, 375};

// A question a words frame asks: the words shown and the number they stand for.
using WordsDraw = std::function<NumberFromWordsQuestion(Random&)>;

// Where a window puts the controls of a frame that shows a number in words to be typed
// back in digits, and how it draws the number. Places in twips; the default is the
// grade-5 window's frame f3.
struct WordsFrameLayout {
    QString frame = QStringLiteral("f3");
    QString instruction = QStringLiteral("Label12");
    QString instructionText = QStringLiteral("بعد قراءة العدد المكتوب اكتبه رقما");
    QRect instructionRect = kInstructionPlace;
    QString words = QStringLiteral("a_4");
    QRect wordsRect{4440, 1080, 6000, 900};
    QString answerBox = QStringLiteral("Te4");
    QRect answerRect{2280, 1290, 1935, 495};
    QString button = QStringLiteral("Command4");
    QRect buttonRect{360, 1230, 1695, 615};
    WordsDraw draw = [](Random& random) { return generateNumberFromWords(random); };
};

// A number in words, typed back in digits.
class NumberFromWordsFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit NumberFromWordsFrame(QWidget* parent = nullptr, const WordsFrameLayout& layout = {});
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const NumberFromWordsQuestion& question() const { return question_; }

private:
    WordsDraw draw_;
    NumberFromWordsQuestion question_;
    QLabel* words_;
    QLineEdit* answer_;
};

// Frame F5: the place of the coloured digit, chosen among the place names.
class PlaceValueChoiceFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit PlaceValueChoiceFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const PlaceValueChoiceQuestion& question() const { return question_; }

private:
    PlaceValueChoiceQuestion question_;
    QList<QLabel*> digits_;
    std::array<QRadioButton*, 9> options_;
};

// Where a window puts the controls of its digit-value frame, and the row it draws. Places
// in twips; the default is the grade-5 window's frame F4.
struct DigitValueLayout {
    DigitRowShape shape;
    QString frame = QStringLiteral("F4");
    QString instruction = QStringLiteral("Label13");
    QRect instructionRect = kInstructionPlace;
    // Digit i is the control array element digits(firstDigit + i); the units stand at
    // unitsLeft and each next place one step to the left.
    QString digits = QStringLiteral("a");
    int firstDigit = 5;
    int unitsLeft = 9600;
    int digitsTop = 1320;
    QString answerBox = QStringLiteral("Te5");
    QRect answerRect{4440, 1260, 1935, 495};
    QString button = QStringLiteral("Command1");
    QRect buttonRect{1080, 1260, 1695, 615};
};

// The value the coloured digit stands for.
class DigitValueFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit DigitValueFrame(QWidget* parent = nullptr, const DigitValueLayout& layout = {});
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const DigitValueQuestion& question() const { return question_; }

private:
    DigitRowShape shape_;
    DigitValueQuestion question_;
    QList<QLabel*> digits_;
    QLineEdit* answer_;
};

}  // namespace melvarin
