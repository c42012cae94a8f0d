#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "skilltests/frame/QuestionFrame.h"
#include "ui/PaintedPicture.h"

class QComboBox;

namespace melvarin {

// The first of the chosen entries that is not its key, or -1 when every list holds its key.
// A list with nothing chosen (-1) is never right.
int firstWrongChoice(const std::vector<int>& chosen, const std::vector<int>& keys);

// What a question of drop-down answers shows: fixed texts, pictures drawn by the program,
// and lists, each with its entries and the entry that answers it. Places are in twips.
struct ChoicesShape {
    struct Text {
        QString name;
        QString text;
        QRect place;
    };
    struct Picture {
        QString name;
        PaintedPicture::Painter paint;
        QRect place;
    };
    struct List {
        QString name;
        QStringList entries;
        int key;
        QRect place;
    };
    QString name;
    std::vector<Text> texts;
    std::vector<Picture> pictures;
    std::vector<List> lists;  // in the order they are judged
    QString button;
    QPoint buttonPlace;
    // Whether the button judges the lists; the button of a frame the window carries and
    // never shows may do nothing.
    bool buttonAnswers = true;
    // Whether each list keeps its key as its tag, the item number as number text.
    bool keysInTags = false;
};

// A frame of drop-down answers about fixed pictures. Every question is the same one: its
// lists are filled afresh with nothing chosen, and the answer is right when every list holds
// its key.
class ChoiceListsFrame : public QuestionFrame {
    Q_OBJECT
public:
    ChoiceListsFrame(QWidget* parent, const ChoicesShape& shape);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

    const std::vector<QComboBox*>& lists() const { return lists_; }

private:
    ChoicesShape shape_;
    std::vector<QComboBox*> lists_;
};

}  // namespace melvarin
