#include "results/ResultsGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QVariant>

#include "data/ClassSlots.h"
#include "data/NumericText.h"
#include "ui/Widgets.h"

namespace melvarin::grid {

namespace {
const char* const kTag = "Tag";
}  // namespace

std::array<QLabel*, kColumns> makeSkillHeads(QWidget* parent) {
    std::array<QLabel*, kColumns> heads{};
    // Small enough for a whole wording of 100 characters to fit its head.
    const QFont wording = smallFont(parent, 7);
    for (int j = 0; j < kColumns; ++j) {
        heads[j] = makeBoxLabel(parent, arrayName(QStringLiteral("m"), j), QString(),
                                11040 - columnShift(j), 1080, 1575, 975, kSilver);
        heads[j]->setWordWrap(true);
        heads[j]->setFont(wording);
    }
    return heads;
}

std::array<QLabel*, kRows> makeNameCells(QWidget* parent, int width) {
    std::array<QLabel*, kRows> names{};
    for (int r = 0; r < kRows; ++r) {
        names[r] = makeBoxLabel(parent, arrayName(QStringLiteral("l1"), r), QString(), 12600,
                                rowTop(r), width, 495, Qt::white);
        // Names are kept padded to 40 characters; wrapping lets the padding fall away instead
        // of pushing the name out of its cell.
        names[r]->setWordWrap(true);
    }
    return names;
}

CountCells makeCountCells(QWidget* parent) {
    CountCells cells;
    for (int j = 0; j < kColumns; ++j) {
        const QString rightName = QStringLiteral("aa%1").arg(j + 1);
        const QString wrongName = QStringLiteral("ab%1").arg(j + 1);
        for (int r = 0; r < kRows; ++r) {
            cells.right[j][r] = makeBoxLabel(parent, arrayName(rightName, r), QString(),
                                             12000 - columnShift(j), rowTop(r), 375, 375, kSilver);
            cells.wrong[j][r] = makeBoxLabel(parent, arrayName(wrongName, r), QString(),
                                             11280 - columnShift(j), rowTop(r), 375, 375, kSilver);
        }
    }
    return cells;
}

void CountCells::clearRow(int row) {
    for (int j = 0; j < kColumns; ++j) {
        right[j][row]->clear();
        wrong[j][row]->clear();
    }
}

void CountCells::show(int row, int column, int rightCount, int wrongCount) {
    right[column][row]->setText(QString::number(rightCount));
    wrong[column][row]->setText(QString::number(wrongCount));
}

QComboBox* makeChoiceBox(QWidget* parent, const QString& name, int left, int top, bool typed) {
    QComboBox* box = makeDropDown(parent, name, left, top, 1335, 315);
    if (typed) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // Typing runs nothing: a typed grade or class counts from the next choice or reload.
        // The box would otherwise choose the entry its text names, as if clicked, when the
        // text is completed, at Enter and when the box loses the focus (even while its window
        // is being closed).
        box->setCompleter(nullptr);
        QObject::disconnect(box->lineEdit(), &QLineEdit::returnPressed, box, nullptr);
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    }
    fillOneToSix(box);
    return box;
}

void setTag(QWidget* widget, int number) {
    widget->setProperty(kTag, QString::number(number));
}

int tagNumber(const QWidget* widget) {
    const double n = numericValue(widget->property(kTag).toString());
    return n >= 0 && n <= ClassSlots::Slots ? int(n) : 0;
}

void showPicture(QLabel* cell, const QLabel* stored) {
    const char* const shows = "shownPicture";
    if (cell->property(shows).toString() == stored->objectName()) return;
    cell->setPixmap(stored->pixmap());
    cell->setProperty(shows, stored->objectName());
}

void setPlainToolTip(QWidget* widget, const QString& text) {
    // A tool tip that looks like markup would be rendered as such: show it escaped instead.
    if (Qt::mightBeRichText(text))
        widget->setToolTip(
            QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped()));
    else
        widget->setToolTip(text);
}

}  // namespace melvarin::grid
