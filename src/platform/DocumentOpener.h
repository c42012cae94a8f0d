#pragma once

#include <QString>
#include <functional>

namespace melvarin {

// Hands a document to the desktop's opener and watches how the opener ends, without holding
// the caller: in a plain session the opener runs the browser in the foreground, so it may run
// for as long as the page stays open.
//
// An opener that cannot be started, or that ends in failure within `graceMs`, has not opened
// the document: `notOpened` is then called from the event loop. One still running after
// `graceMs`, or one that ends well, has. The opener and the browser it starts outlive the
// program, and an opener that has ended is reaped, never left as a zombie.
class DocumentOpener {
public:
    explicit DocumentOpener(QString program = QStringLiteral("xdg-open"), int graceMs = 3000);

    void open(const QString& path, std::function<void()> notOpened) const;

private:
    QString program_;
    int graceMs_;
};

}  // namespace melvarin
