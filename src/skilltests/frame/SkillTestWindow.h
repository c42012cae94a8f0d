#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "data/Records.h"
#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace melvarin {

// Makes a question kind's frame inside a test window.
using KindFactory = std::function<QuestionFrame*(QWidget* parent)>;

// The factory of a kind whose frame takes just its parent: `kind<LongMultiplicationFrame>`.
template <class Frame>
QuestionFrame* kind(QWidget* parent) {
    return new Frame(parent);
}

// What sets one test window apart from the others.
struct SkillTestConfig {
    QString name;                    // object name of the window, "Form9"
    QString caption;                 // window caption
    int catalogGrade = 5;            // whose skills catalog (file and skill count) lists the skills
    int skillBase = 0;               // skill index of the first entry of the skill list
    QString resultsButton;           // object name of the half-year results button
    QString resultsCaption;          // its caption
    QString levelWindow;             // the pupil-level window "مستواي" opens
    QString masteryWindow;           // the class-mastery window the results button opens
    bool acceptsMasterCode = false;  // the password change takes the master code as well
    // The question kind of each skill list position; an empty entry (and every position past
    // the end) serves no question.
    std::vector<KindFactory> kinds;
};

// The window a pupil takes a half-year's skills test in: the skill list, a question of the
// chosen skill's kind, every answer judged and written to the pupil's record at once.
// The pupil is handed over through the hidden labels l, c, c1 and cm; every record action
// locates the pupil from them afresh.
class SkillTestWindow : public QDialog {
    Q_OBJECT
public:
    explicit SkillTestWindow(const SkillTestConfig& config, QWidget* parent = nullptr);
    ~SkillTestWindow() override;

    // The pick of a skill in Co: records it as the pupil's current skill, shows its counts,
    // restarts the seconds (and their label) and shows a new question of its kind in a
    // frame whose answers are cleared.
    void selectSkill();
    // Records an answer of the chosen skill; after a right one a new question follows when
    // `newQuestion` is set.
    void recordAnswer(bool right, bool newQuestion = true);
    // One second of the counter (the timer `t` calls it every second).
    void tick();
    void changePassword();
    // Clears the in-test marker and ends the program.
    void exitTest();
    void showMyLevel();
    void showHalfYearResult();

    // The window's pool of shuffled numbers, shared by all its kinds.
    ShufflePool& shuffled() { return pool_; }
    int elapsedSeconds() const { return elapsedSeconds_; }
    // The frame of the kind at a list position; null where no kind serves.
    QuestionFrame* questionFrame(int position) const;

    // The pupil's class file number and record number, as the hidden labels give them.
    int classFileNumber() const;
    int recordNumber() const;

    // Once the window is closed by its close box, the pupil is no longer in a test.
    void done(int result) override;

    // Geometry of the question area, in twips from the window's top-left corner.
    static constexpr int kQuestionLeft = 240;
    static constexpr int kQuestionTop = 2280;
    static constexpr int kQuestionWidth = 12120;
    static constexpr int kQuestionHeight = 8520;

private:
    void load();
    void answer(QuestionFrame* frame);
    void showCounts(int right, int wrong);
    void clearCurrentSkill();
    // Reads the pupil's record, applies `change` and writes it back at once; gives the
    // record as written.
    PupilRecord changeRecord(const std::function<void(PupilRecord&)>& change);
    QuestionContext context();

    SkillTestConfig config_;
    QLabel* grade_;
    QLabel* class_;
    QLabel* record_;
    QComboBox* skills_;
    QLabel* rightCount_;
    QLabel* wrongCount_;
    QLabel* seconds_;
    QLineEdit* day_;
    QLineEdit* month_;
    QLineEdit* year_;
    QTimer* timer_;
    std::vector<QuestionFrame*> frames_;  // by list position; null where no kind serves
    int elapsedSeconds_ = 0;
    ShufflePool pool_;
};

}  // namespace melvarin
