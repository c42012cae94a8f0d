#pragma once

#include <QList>
#include <QStringList>
#include <array>

#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;

namespace melvarin {

class Random;
class ShufflePool;

// A times-table grid: eight rows, row i the product of factor i + 8 and factor i.
struct ProductGridQuestion {
    static constexpr int kRows = 8;
    std::array<int, 2 * kRows> factors{};
};
// Factors 0 to 7 are 2 to 9 in one shuffled order, each times the multiplier of its row
// (1 in the times table; 10, 100 or 1000 in the tens grid), factors 8 to 15 are 2 to 9 in a
// second order. Leaves the pool's position at 8.
ProductGridQuestion makeProductGrid(ShufflePool& pool, Random& random,
                                    const std::array<int, ProductGridQuestion::kRows>& multipliers);

// The first row of a grid, judged from the top, whose typed product is wrong; -1 when all
// eight are right. The products are worked out from the factors as the labels show them.
int firstWrongProduct(const QStringList& factorCaptions, const QStringList& typed);

// The names of a grid frame's controls.
struct ProductGridKind {
    const char* frame;
    const char* caption;  // empty: the frame has no caption
    const char* factors;
    const char* boxes;
    const char* highlights;
    // The index of the "x" and "=" labels of each row.
    std::array<int, ProductGridQuestion::kRows> signs;
    const char* button;
    std::array<int, ProductGridQuestion::kRows> multipliers;
};

// A grid frame: `TimesTableGrid` (f11) or `TimesTensGrid` (F10). A wrong product is counted
// alone, told "احفظ جدول الضرب" and its row highlighted until the next press; a right grid
// adds its seconds to the skill's. (An empty box is refused as in every frame.)
class ProductGridFrame : public QuestionFrame {
    Q_OBJECT
public:
    ProductGridFrame(QWidget* parent, const ProductGridKind& kind);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    // Every press takes the last wrong row's highlight away, a refused one too.
    void answerPressed() override;
    AnswerRecording recording() const override;
    void answerRecorded(bool right) override;

private:
    std::array<int, ProductGridQuestion::kRows> multipliers_;
    QList<QLabel*> factors_;
    QList<QLineEdit*> boxes_;
    QList<QWidget*> highlights_;
    int wrongRow_ = -1;
};

}  // namespace melvarin
