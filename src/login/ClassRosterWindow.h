#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;

namespace melvarin {

// The names of one class: the teacher picks a grade and a class and every record of that
// class file is listed.
class ClassRosterWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClassRosterWindow(QWidget* parent = nullptr);

private:
    QComboBox* grade_;
    QComboBox* class_;
    QListWidget* names_;
};

}  // namespace melvarin
