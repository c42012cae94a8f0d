#pragma once

#include <QDialog>

namespace melvarin {

// A list of the grade-5 skill wordings, filled when the window is made.
class SkillPickerWindow : public QDialog {
    Q_OBJECT
public:
    explicit SkillPickerWindow(QWidget* parent = nullptr);
};

}  // namespace melvarin
