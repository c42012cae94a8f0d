#pragma once

#include <QDialog>

namespace melvarin {

// The teacher's menu: for each grade from 2 to 6 a button to the grade's skills catalog
// and one to its class results.
class TeacherMenu : public QDialog {
    Q_OBJECT
public:
    explicit TeacherMenu(QWidget* parent = nullptr);
};

}  // namespace melvarin
