#pragma once

#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QWidget;

namespace melvarin::grid {

// The pupil-by-skill grid that the class results windows and the results editor share:
// 14 pupil rows by 8 skill columns, column 0 the rightmost, beside the names. Positions in
// twips.
constexpr int kRows = 14;
constexpr int kColumns = 8;
constexpr int rowTop(int row) {
    return 2160 + 480 * row;
}
// Every element of a column stands this far left of the same element of column 0.
constexpr int columnShift(int column) {
    return 1560 * column;
}
constexpr int kMarkLeft = 11640;  // the mark or box of column 0

// The 8 skill heads `m`(0..7), grey, word-wrapped.
std::array<QLabel*, kColumns> makeSkillHeads(QWidget* parent);
// The name cells `l1`(0..13), white, at the given width.
std::array<QLabel*, kRows> makeNameCells(QWidget* parent, int width);

// The right-answer counts `aa1`..`aa8` and wrong-answer counts `ab1`..`ab8` of each row,
// right and left of the column's mark.
struct CountCells {
    std::array<std::array<QLabel*, kRows>, kColumns> right{};
    std::array<std::array<QLabel*, kRows>, kColumns> wrong{};
    void clearRow(int row);
    void show(int row, int column, int right, int wrong);
};
CountCells makeCountCells(QWidget* parent);

// A grade or class box with the entries "1" to "6", nothing chosen; `typed` lets a text be
// typed into it as well.
QComboBox* makeChoiceBox(QWidget* parent, const QString& name, int left, int top, bool typed);

// The number a control carries as its Tag (decimal text): a row's record number on its name
// cell, its slot on its first box. A Tag that holds no number reads 0.
void setTag(QWidget* widget, int number);
int tagNumber(const QWidget* widget);

// Shows the picture of a stored picture label in a cell; a cell that already shows it is left
// alone, so that nothing is painted again.
void showPicture(QLabel* cell, const QLabel* stored);

// A tool tip that shows its text as written, never as markup.
void setPlainToolTip(QWidget* widget, const QString& text);

}  // namespace melvarin::grid
