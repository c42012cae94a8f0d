#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "skilltests/second_half/ChoiceLists.h"

namespace melvarin::testing {

// The right answers of the grade-4 figure kinds as a pupil reads the frames: the lists row
// by row from the top, each row from the right, named from what the pictures show.
inline QStringList angleKindsAnswers() {
    return {"حاده", "قايمه", "منفرجه"};
}
inline QStringList triangleKindsAnswers() {
    return {"حاد", "قائم", "منفرج", "متطابق الاضلاع", "متطابق الضلعين", "مختلف الاضلاع"};
}
// Rows أب and زح; columns جد, طي, هو from the right.
inline QStringList parallelLinesAnswers() {
    const QString yes = QStringLiteral("متوازي");
    const QString no = QStringLiteral("غير متوازي");
    return {yes, no, no, no, yes, no};
}
// Name, vertices, sides, angles, diagonals, opposite sides, adjacent sides.
inline QStringList quadrilateralAnswers() {
    return {"س ص ع ط",
            "س , ص , ع , ط",
            "[س ص] , [ص ع] , [ع ط] , [ط س]",
            "س^ , ص^ , ع^ , ط^  ـ",
            "[س ع] , [ص ط] ",
            "[س ص] , [ع ط] ",
            "[ع ط] , [ط س]"};
}

// The widgets of a row, as read: row by row from the top, each from the right.
template <class W>
std::vector<W*> readingOrder(std::vector<W*> widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](W* a, W* b) {
        if (std::abs(a->y() - b->y()) > 30) return a->y() < b->y();
        return a->x() > b->x();
    });
    return widgets;
}

// Chooses, list by list in reading order, the entry that reads each text.
inline void chooseInOrder(const ChoiceListsFrame* frame, const QStringList& texts) {
    const std::vector<QComboBox*> lists = readingOrder(frame->lists());
    ASSERT_EQ(int(lists.size()), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const int index = lists[i]->findText(texts[i]);
        ASSERT_GE(index, 0) << texts[i].toStdString();
        lists[i]->setCurrentIndex(index);
    }
}

// Types step numbers into a row of boxes from the right.
inline void typeFromTheRight(const QList<QLineEdit*>& row, const QList<int>& steps) {
    const std::vector<QLineEdit*> ordered =
        readingOrder(std::vector<QLineEdit*>(row.begin(), row.end()));
    for (int i = 0; i < int(ordered.size()); ++i)
        ordered[i]->setText(QString::number(steps.value(i)));
}

}  // namespace melvarin::testing
