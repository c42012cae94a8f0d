#pragma once

#include <QDialog>

namespace melvarin {

// A plain window that stands where a window of the program is not there yet: it carries
// the pupil hand-over labels so the road to it can be walked and checked.
class StandInWindow : public QDialog {
    Q_OBJECT
public:
    StandInWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);
};

}  // namespace melvarin
