/*
 * Gives a widget an event filter that the widget owns; the filter calls a stored action on each
 * double click.
 */
#include "login/DoubleClick.h"

#include <QEvent>
#include <QWidget>

namespace melvarin {

namespace {
class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) action_();
        // The base filter does not consume the event, so the widget still gets its own double
        // click.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};
}  // namespace

void onDoubleClick(QWidget* widget, std::function<void()> action) {
    // The widget is the filter's parent, so the filter goes with it.
    widget->installEventFilter(new DoubleClickFilter(widget, std::move(action)));
}

}  // namespace melvarin
