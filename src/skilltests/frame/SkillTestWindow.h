#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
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

// Makes a frame a window carries that no kind fills.
using FrameFactory = std::function<QWidget*(QWidget* parent)>;

// The factory of a kind whose frame takes just its parent: `kind<LongMultiplicationFrame>`.
template <class Frame>
QuestionFrame* kind(QWidget* parent) {
    return new Frame(parent);
}
// The factory of a kind whose frame takes its window's constants as well:
// `kindWith<OrderNumbersFrame, kWholeOrder>`.
template <class Frame, const auto& Constants>
QuestionFrame* kindWith(QWidget* parent) {
    return new Frame(parent, Constants);
}

// Where the digit boxes of a window's place-value questions take the background of a digit
// that is not the coloured one.
enum class DigitBackground {
    Ordinary,     // an ordinary label's
    HiddenLabel,  // the hidden label a(14) on the window, made for it
    CountLabel,   // the label ls of the right answers' count
};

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
    ShuffleBounds shuffleBounds = ShuffleBounds::Short;  // width of the bounds of its shuffle
    DigitBackground digitBackground = DigitBackground::Ordinary;
    // The question kind of each skill list position; an empty entry (and every position past
    // the end) serves no question.
    std::vector<KindFactory> kinds;
    // Question frames the window carries that no position shows. Every skill pick hides them
    // with the others; being never on screen, they answer no press of their buttons.
    std::vector<KindFactory> unshownKinds{};
    // Frames the window carries that nothing fills and whose buttons do nothing; a skill pick
    // leaves them as they are.
    std::vector<FrameFactory> idleFrames{};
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
    // The same by the recording rules of a kind; false when nothing could be recorded.
    bool recordAnswer(bool right, bool newQuestion, const AnswerRecording& rules);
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
    // Puts a frame in the question area, hidden until something shows it.
    void placeFrame(QWidget* frame);
    QuestionFrame* addQuestionFrame(const KindFactory& make);
    void hideQuestionFrames();
    void answer(QuestionFrame* frame);
    // Whether `frame` is the frame of the chosen skill and shows: the one frame that answers.
    bool onScreen(const QuestionFrame* frame) const;
    void showCounts(int right, int wrong);
    // The steps of a skill pick after its record write: counts, seconds, a new question.
    void showNewQuestion(int position, const PupilRecord& record);
    void clearCurrentSkill();
    // Reads the pupil's record, applies `change` and writes it back at once, the record
    // locked throughout; gives the record as written, or tells the pupil it was not saved (a
    // record past the end of the file cannot be read, and is said so). Nothing is read or
    // written, and nothing is given, when the hand-over names no class file or record number.
    std::optional<PupilRecord> changeRecord(const std::function<void(PupilRecord&)>& change);
    // Whether the hidden labels name a class file and a record number; whether that record is
    // in the file is learnt under its lock.
    bool namesAPupil() const;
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
    QLabel* digitBackground_ = nullptr;   // null: an ordinary label's background
    std::vector<QuestionFrame*> frames_;  // by list position; null where no kind serves
    std::vector<QuestionFrame*> unshownFrames_;
    int elapsedSeconds_ = 0;
    ShufflePool pool_;
};

}  // namespace melvarin
