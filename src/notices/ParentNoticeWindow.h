#pragma once

#include <QDialog>
#include <array>

#include "notices/WeakList.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace melvarin {

// What sets one grade's copy of the parent-notice window apart from the others.
struct NoticeCopy {
    int grade;         // also chooses the skills catalog
    const char* name;  // the window's object name
    int preset;        // list position chosen in both range boxes at opening
    bool dates;        // shows today's Hijri date
    int mgLeft, mgTop;
    int selectLeft;  // left edge of the select-all and select-none buttons
};

// The teacher's notices of a class: the pupils with an unmastered skill of a range, fourteen
// rows at a time with a selection box each; prints their list and one letter to each selected
// pupil's guardian.
class ParentNoticeWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 14;

    // The copy of a grade (4, 5 or 6), or null.
    static const NoticeCopy* copyOf(int grade);

    explicit ParentNoticeWindow(const NoticeCopy& copy, QWidget* parent = nullptr);

    const WeakList& weakList() const { return list_; }

private:
    void buildControls();
    void readSkillTexts();
    int rangePosition(const QComboBox* box) const;
    void buildWeakList();
    void showWeakGrid();
    void showFromStart();
    int entryCount() const;
    void selectAll(bool on);
    // Whether the last build read the class; tells the user when it did not.
    bool classRead();
    void printList();
    void printLetters();

    const NoticeCopy& copy_;
    WeakList list_;
    // Catalog wordings by skill number, trimmed; index 0 unused.
    std::array<QString, kSkillSlots + 1> skillTexts_;
    bool b1Typed_ = false;  // b1 holds typed text rather than a chosen skill

    QComboBox* a_ = nullptr;
    QComboBox* a1_ = nullptr;
    QComboBox* b1_ = nullptr;
    QComboBox* b2_ = nullptr;
    QLabel* la1_ = nullptr;
    QLabel* la2_ = nullptr;
    QLabel* mg_ = nullptr;
    QScrollBar* v_ = nullptr;
    std::array<QLabel*, kRows> l1_{};
    std::array<QLabel*, kRows> l2_{};
    std::array<QPushButton*, kRows> cc_{};
};

}  // namespace melvarin
