#pragma once

class QGroupBox;
class QWidget;

namespace melvarin {

// Two frames of divisibility by 2, 3, 5, 10, 100 and 1000 that the early-grade windows
// carry with nothing to fill them: no question is drawn into them and their buttons do
// nothing.

// Frame f15: "هل العدد يقبل القسمه على " over two numbers af6(7) and af6(8), each with a row
// of six check boxes Ch1(0..5) and Ch2(0..5), one for each divisor; button Command20.
QGroupBox* makeDivisibilityRowsFrame(QWidget* parent);

// Frame Frame3: a product to work out on paper ("x" is Label2(18)) and the inner frame
// Frame4 with the six check boxes Ch(0..5), one for each divisor; button Command19.
QGroupBox* makeDivisibilityProductFrame(QWidget* parent);

}  // namespace melvarin
