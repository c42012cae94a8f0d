#include "skilltests/frame/SkillTestWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "data/DataFiles.h"
#include "data/NumericText.h"
#include "data/PasswordText.h"
#include "data/TextUtil.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "progress/ProgressWindows.h"
#include "ui/RecordMessages.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {
const QString kRight = QStringLiteral("الاجابه صحيحه");
const QString kWrong = QStringLiteral("الاجابه خطأ");
const QString kWrongPassword = QStringLiteral("كلمة السر غير صحيحة");
const QString kAskPassword = QStringLiteral("ادخل كلمة سر");
const QString kAskNewPassword = QStringLiteral("ادخل كلمةسر الجديدة");
const QString kUnstorablePassword =
    QStringLiteral("لا تقبل كلمة السر الا حروفا وارقاما عربية او انجليزية، ولم تتغير كلمة السر");
const QString kBlankPassword = QStringLiteral("كلمة السر الجديدة فارغة، ولم تتغير كلمة السر");

// The 16-bit fields of the record hold a count or the seconds at this value rather than wrap.
constexpr int kStatLimit = 32767;

QLabel* makeHiddenLabel(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = makeLabel(parent, name, text, 0, 0, 600, 255);
    label->hide();
    return label;
}

QLineEdit* makeDateBox(QWidget* parent, const QString& name, int left, int width) {
    QLineEdit* box = makeTextBox(parent, name, left, 240, width, 375);
    // The date of an answer is today's; the pupil has no reason to change it.
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    return box;
}
}  // namespace

SkillTestWindow::SkillTestWindow(const SkillTestConfig& config, QWidget* parent)
    : QDialog(parent), config_(config), pool_(config.shuffleBounds) {
    setupWindow(this, config_.name, config_.caption, 12600, kQuestionTop + kQuestionHeight + 240);

    auto* changePasswordButton = makeButton(
        this, QStringLiteral("Command9"), QStringLiteral("تغير كلمة السر"), 10560, 240, 1800, 495);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("اهلا بك يا"), 9240, 300, 1200, 375);
    makeLabel(this, QStringLiteral("l"), QString(), 4560, 300, 4560, 375);
    day_ = makeDateBox(this, QStringLiteral("td"), 2880, 615);
    month_ = makeDateBox(this, QStringLiteral("tm"), 2160, 615);
    year_ = makeDateBox(this, QStringLiteral("ty"), 1200, 855);
    grade_ = makeHiddenLabel(this, QStringLiteral("c"), QStringLiteral("0"));
    class_ = makeHiddenLabel(this, QStringLiteral("c1"), QStringLiteral("Label6"));
    record_ = makeHiddenLabel(this, QStringLiteral("cm"), QStringLiteral("0"));
    seconds_ = makeHiddenLabel(this, QStringLiteral("lx"), QStringLiteral("0"));

    auto* levelButton = makeButton(this, QStringLiteral("Command11"), QStringLiteral("مستواي"),
                                   10560, 840, 1800, 495);
    auto* resultsButton =
        makeButton(this, config_.resultsButton, config_.resultsCaption, 10560, 1440, 1800, 495);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("المهاره"), 9600, 900, 840, 375);
    skills_ = makeDropDown(this, QStringLiteral("Co"), 1680, 840, 7800, 375);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("الاجابات الصحيحه"), 7920, 1500, 1680,
              375);
    rightCount_ = makeLabel(this, QStringLiteral("ls"), QStringLiteral("0"), 7200, 1500, 600, 375);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("الاجابات الخطاء"), 5160, 1500, 1680,
              375);
    wrongCount_ = makeLabel(this, QStringLiteral("lk"), QStringLiteral("0"), 4440, 1500, 600, 375);
    auto* exitButton =
        makeButton(this, QStringLiteral("Command10"), QStringLiteral("خروج"), 240, 1440, 1200, 495);
    switch (config_.digitBackground) {
        case DigitBackground::Ordinary:
            break;
        case DigitBackground::HiddenLabel:
            // Of no colour of its own: it keeps the background every label has, which a digit box
            // takes back when another digit is coloured.
            digitBackground_ =
                makeLabel(this, arrayName(QStringLiteral("a"), 14), QString(), 120, 600, 345, 435);
            digitBackground_->hide();
            break;
        case DigitBackground::CountLabel:
            digitBackground_ = rightCount_;
            break;
    }

    for (const KindFactory& make : config_.kinds)
        frames_.push_back(make ? addQuestionFrame(make) : nullptr);
    for (const KindFactory& make : config_.unshownKinds)
        unshownFrames_.push_back(addQuestionFrame(make));
    for (const FrameFactory& make : config_.idleFrames) placeFrame(make(this));

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("t"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &SkillTestWindow::tick);

    connect(skills_, &QComboBox::activated, this, &SkillTestWindow::selectSkill);
    connect(changePasswordButton, &QPushButton::clicked, this, &SkillTestWindow::changePassword);
    connect(exitButton, &QPushButton::clicked, this, &SkillTestWindow::exitTest);
    connect(levelButton, &QPushButton::clicked, this, &SkillTestWindow::showMyLevel);
    connect(resultsButton, &QPushButton::clicked, this, &SkillTestWindow::showHalfYearResult);

    load();
}

SkillTestWindow::~SkillTestWindow() = default;

void SkillTestWindow::placeFrame(QWidget* frame) {
    frame->setGeometry(twipsRect(kQuestionLeft, kQuestionTop, kQuestionWidth, kQuestionHeight));
    frame->hide();
}

QuestionFrame* SkillTestWindow::addQuestionFrame(const KindFactory& make) {
    QuestionFrame* frame = make(this);
    placeFrame(frame);
    connect(frame, &QuestionFrame::answerRequested, this, [this, frame] { answer(frame); });
    return frame;
}

void SkillTestWindow::hideQuestionFrames() {
    for (QuestionFrame* frame : frames_)
        if (frame) frame->hide();
    for (QuestionFrame* frame : unshownFrames_) frame->hide();
}

void SkillTestWindow::load() {
    const HijriParts today = splitTodayText(dataFiles().todayText());
    day_->setText(QString::number(today.day));
    month_->setText(QString::number(today.month));
    year_->setText(QString::number(today.year));

    // Skill index 40 of the record is the in-test marker, so the list ends at skill 40.
    const int fileNo = DataFiles::catalogFileNumber(config_.catalogGrade);
    const int last = std::min(dataFiles().skillCount(config_.catalogGrade), kSkillSlots);
    for (int n = config_.skillBase + 1; n <= last; ++n)
        skills_->addItem(dataFiles().skillText(fileNo, n));
    skills_->setCurrentIndex(-1);
    timer_->start();
}

QuestionFrame* SkillTestWindow::questionFrame(int position) const {
    if (position < 0 || position >= int(frames_.size())) return nullptr;
    return frames_[position];
}

int SkillTestWindow::classFileNumber() const {
    return FileNo::classFile(roundHalfEven(numericValue(grade_->text())),
                             roundHalfEven(numericValue(class_->text())));
}

int SkillTestWindow::recordNumber() const {
    return roundHalfEven(numericValue(record_->text()));
}

bool SkillTestWindow::namesAPupil() const {
    if (wholeOneToSix(grade_->text()) == 0 || wholeOneToSix(class_->text()) == 0) return false;
    const double rec = numericValue(record_->text());
    return rec >= 1 && rec == std::floor(rec);
}

std::optional<PupilRecord> SkillTestWindow::changeRecord(
    const std::function<void(PupilRecord&)>& change) {
    if (!namesAPupil()) return std::nullopt;
    std::optional<PupilRecord> held;
    const RecordStatus status =
        dataFiles().changePupil(classFileNumber(), recordNumber(), change, &held);
    if (recordSaved(this, status)) return held;
    // Not saved: the counts shown are what the file holds, so that another try is counted
    // once.
    const int position = skills_->currentIndex();
    if (held && position >= 0) {
        const int k = config_.skillBase + position;
        showCounts(held->stat(k, Stat::Right), held->stat(k, Stat::Wrong));
    }
    return std::nullopt;
}

QuestionContext SkillTestWindow::context() {
    return QuestionContext{random(), pool_, this, digitBackground_};
}

void SkillTestWindow::showCounts(int right, int wrong) {
    rightCount_->setText(numberText(right));
    wrongCount_->setText(numberText(wrong));
}

void SkillTestWindow::selectSkill() {
    const int position = skills_->currentIndex();
    if (position < 0) return;
    const int k = config_.skillBase + position;
    const std::optional<PupilRecord> record =
        changeRecord([k](PupilRecord& r) { r.setCurrentSkill(k + 1); });
    if (!record) {
        // Answers to a question whose pick could not be recorded could not be kept either.
        hideQuestionFrames();
        return;
    }
    showNewQuestion(position, *record);
}

void SkillTestWindow::showNewQuestion(int position, const PupilRecord& record) {
    if (pool_.shuffleIndex > 88) pool_.shuffleIndex = 0;
    const int k = config_.skillBase + position;
    showCounts(record.stat(k, Stat::Right), record.stat(k, Stat::Wrong));
    // The seconds label restarts with the counter: an answer before the next tick stores
    // this question's seconds, not the last ones of the question before.
    elapsedSeconds_ = 0;
    seconds_->setText(numberText(elapsedSeconds_));

    hideQuestionFrames();
    if (QuestionFrame* frame = questionFrame(position)) {
        frame->show();
        frame->clearAnswers();
        QuestionContext ctx = context();
        frame->generate(ctx);
    }
}

bool SkillTestWindow::onScreen(const QuestionFrame* frame) const {
    return frame == questionFrame(skills_->currentIndex()) && frame->isVisibleTo(this);
}

void SkillTestWindow::answer(QuestionFrame* frame) {
    // A hidden frame's button can still be pressed (an assistive tool presses it through the
    // accessibility tree). Its keys belong to no question the pupil was shown, or to none at
    // all, and its answer would be counted for whatever skill is chosen: only the frame of
    // the chosen skill, while it shows, answers. Nothing else happens: no message, no record,
    // and the focus stays where the pupil left it.
    if (!onScreen(frame)) return;
    QuestionContext ctx = context();
    const Verdict verdict = frame->answer(ctx);
    if (verdict == Verdict::Refused) return;
    const bool right = verdict == Verdict::Right;
    if (recordAnswer(right, frame->newQuestionAfterRight(), frame->recording()))
        frame->answerRecorded(right);
}

void SkillTestWindow::recordAnswer(bool right, bool newQuestion) {
    recordAnswer(right, newQuestion, AnswerRecording{});
}

bool SkillTestWindow::recordAnswer(bool right, bool newQuestion, const AnswerRecording& rules) {
    const int position = skills_->currentIndex();
    if (position < 0) return false;
    const int k = config_.skillBase + position;
    const bool next = right && newQuestion;
    const std::optional<PupilRecord> record = changeRecord([&](PupilRecord& r) {
        const Stat count = right ? Stat::Right : Stat::Wrong;
        r.setStat(k, count, std::min(r.stat(k, count) + 1, kStatLimit));
        if (!right && !rules.wrongStoresSecondsAndDate) return;
        const double shown = numericValue(seconds_->text());
        const double stored = right && rules.rightAddsSeconds ? r.stat(k, Stat::Seconds) : 0;
        r.setStat(k, Stat::Seconds, toInt16(stored + shown));
        r.setAnswerDate(k, toInt16(numericValue(day_->text())),
                        toInt16(numericValue(month_->text())),
                        toInt16(numericValue(year_->text())));
        // The new question that follows is of the same skill: its in-test marker goes into
        // this one write instead of a second read and write of the record.
        if (next) r.setCurrentSkill(k + 1);
    });
    // Not saved: the pupil has been told so; the counts shown stay what the file holds and
    // the question stays for another try.
    if (!record) return false;

    if (right) {
        platform().message(this, kRight);
        if (next) showNewQuestion(position, *record);
    } else {
        platform().message(this, rules.wrongMessage.isEmpty() ? kWrong : rules.wrongMessage);
    }
    showCounts(record->stat(k, Stat::Right), record->stat(k, Stat::Wrong));
    return true;
}

void SkillTestWindow::tick() {
    ++elapsedSeconds_;
    seconds_->setText(numberText(elapsedSeconds_));
}

void SkillTestWindow::changePassword() {
    if (!namesAPupil()) return;
    const std::optional<PupilRecord> current =
        dataFiles().readPupil(classFileNumber(), recordNumber());
    if (!current) {
        platform().message(this, Messages::readFailed());
        return;
    }
    const QString stored = trimSpaces(current->password());

    // A cancelled box answers the empty text, which only an empty password matches.
    const QString typed = platform().input(this, kAskPassword, true).value_or(QString());
    // Typed text is judged as the record would hold it (the text itself is not trimmed); text
    // the record could not hold matches nothing.
    const std::optional<QString> typedAsStored = passwordAsStored(typed);
    const bool master =
        config_.acceptsMasterCode && typedAsStored == dataFiles().codes().masterCode;
    if (typedAsStored != stored && !master) {
        platform().message(this, kWrongPassword);
        return;
    }
    const std::optional<QString> fresh = platform().input(this, kAskNewPassword, true);
    if (!fresh) return;
    // Blanks alone would be stored as an empty password, which an empty box then matches.
    if (fresh->trimmed().isEmpty()) {
        platform().message(this, kBlankPassword);
        return;
    }
    // A character the record cannot hold would be stored as "?", and the pupil could then
    // never type the password that was set.
    const std::optional<QString> password = passwordAsStored(*fresh);
    if (!password) {
        platform().message(this, kUnstorablePassword);
        return;
    }
    changeRecord([&password](PupilRecord& record) { record.setPassword(*password); });
}

void SkillTestWindow::clearCurrentSkill() {
    changeRecord([](PupilRecord& record) { record.setCurrentSkill(0); });
}

void SkillTestWindow::exitTest() {
    clearCurrentSkill();
    platform().endProgram();
}

void SkillTestWindow::done(int result) {
    clearCurrentSkill();
    QDialog::done(result);
}

void SkillTestWindow::showMyLevel() {
    const auto shown = [](const QLabel* label) { return numberText(numericValue(label->text())); };
    auto level = makePupilLevelWindow(config_.levelWindow, shown(grade_), shown(class_),
                                      shown(record_), recordNumber());
    if (level) platform().showModal(level.get());
}

void SkillTestWindow::showHalfYearResult() {
    auto mastery = makeClassMasteryWindow(config_.masteryWindow);
    if (mastery) platform().showModal(mastery.get());
}

}  // namespace melvarin
