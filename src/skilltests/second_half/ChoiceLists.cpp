/*
 * Runs drop-down answer questions laid out by a ChoicesShape. The constructor builds the texts,
 * pictures and lists once. generate refills each list with nothing chosen, and judge compares each
 * chosen index with its key in list order.
 */
#include "skilltests/second_half/ChoiceLists.h"

#include <QComboBox>
#include <QLabel>

#include "data/NumericText.h"
#include "ui/Widgets.h"

namespace melvarin {

// Example: chosen {2, -1} with keys {2, 0} gives 1, because the unchosen second list misses its
// key. If `chosen` is shorter than `keys`, the first missing position is the one returned.
int firstWrongChoice(const std::vector<int>& chosen, const std::vector<int>& keys) {
    for (int i = 0; i < int(keys.size()); ++i)
        if (i >= int(chosen.size()) || chosen[i] != keys[i]) return i;
    return -1;
}

ChoiceListsFrame::ChoiceListsFrame(QWidget* parent, const ChoicesShape& shape)
    : QuestionFrame(parent), shape_(shape) {
    setUpQuestionFrame(this, shape_.name);
    for (const ChoicesShape::Text& text : shape_.texts) {
        QLabel* label = makeLabel(this, text.name, text.text, text.place.x(), text.place.y(),
                                  text.place.width(), text.place.height());
        label->setWordWrap(true);
    }
    for (const ChoicesShape::Picture& picture : shape_.pictures) {
        auto* painted = new PaintedPicture(this, picture.name, picture.paint);
        painted->setGeometry(twipsRect(picture.place.x(), picture.place.y(), picture.place.width(),
                                       picture.place.height()));
    }
    // The lists come after the pictures, so that a list laid over a table stays on top.
    for (const ChoicesShape::List& list : shape_.lists) {
        // lists_ is filled in shape order, so lists_[i] and shape_.lists[i] belong together in
        // generate and judge.
        lists_.push_back(makeDropDown(this, list.name, list.place.x(), list.place.y(),
                                      list.place.width(), list.place.height()));
        if (shape_.keysInTags) lists_.back()->setProperty(kTagProperty, numberText(list.key));
    }
    if (shape_.buttonAnswers)
        addAnswerButton(shape_.button, shape_.buttonPlace.x(), shape_.buttonPlace.y());
    else
        makeIdleAnswerButton(this, shape_.button, shape_.buttonPlace.x(), shape_.buttonPlace.y());
}

void ChoiceListsFrame::generate(QuestionContext&) {
    show();
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        // Clearing first keeps entries from piling up when questions repeat.
        lists_[i]->clear();
        lists_[i]->addItems(shape_.lists[i].entries);
        lists_[i]->setCurrentIndex(-1);
    }
}

Verdict ChoiceListsFrame::judge(QuestionContext&) {
    std::vector<int> chosen;
    std::vector<int> keys;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        chosen.push_back(lists_[i]->currentIndex());
        keys.push_back(shape_.lists[i].key);
    }
    return verdictOf(firstWrongChoice(chosen, keys) < 0);
}

}  // namespace melvarin
