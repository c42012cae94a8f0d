#pragma once

#include <QList>
#include <QString>
#include <array>

#include "skilltests/frame/QuestionFrame.h"

class QLabel;

namespace melvarin {

// Right when every statement's mark agrees with its key: both read as numbers, an empty
// mark as 0, so a statement left unmarked agrees with no key.
bool judgeStatementMarks(const QStringList& keys, const QStringList& marks);

// The names a window gives the statements' frame and its button, and whether the button
// judges: the grade-4 windows ask the statements in F8; the grade-6 window carries them,
// never asked, in Frame1 with a button that does nothing.
struct StatementsFrameNames {
    QString frame = QStringLiteral("F8");
    QString button = QStringLiteral("Command8");
    bool buttonAnswers = true;
};

// Five fixed statements about perpendicular lines, each to be marked right (a tick, "1") or
// wrong (a cross, "2"). The keys stand with the statements as their tags. The marks are
// answer marks of the frame: every new question of the statements starts with all five
// empty, so an answer is recorded only when the pupil has marked it.
class PerpendicularStatementsFrame : public QuestionFrame {
    Q_OBJECT
public:
    static constexpr int kStatements = 5;
    static constexpr const char* kTag = kTagProperty;

    explicit PerpendicularStatementsFrame(QWidget* parent, const StatementsFrameNames& names = {});
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

    // The marks as their tags hold them: "1", "2" or empty.
    QStringList marks() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mark(int row, bool right);

    struct Row {
        QLabel* statement;  // La(i)
        QLabel* mark;       // pp(i)
        QLabel* tickArea;   // Im3(i)
        QLabel* tick;       // Im5(i)
        QLabel* tickRing;   // Im4(i)
        QLabel* crossArea;  // Im8(i)
        QLabel* cross;      // Im6(i)
        QLabel* crossRing;  // Im7(i)
    };
    std::array<Row, kStatements> rows_{};
};

}  // namespace melvarin
