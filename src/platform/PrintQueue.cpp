#include "platform/PrintQueue.h"

#include <cups/cups.h>

namespace melvarin {

int submitToPrintQueue(const QString& queue, const QString& pdfPath, const QString& title,
                       QString* why) {
    const QByteArray name = queue.toUtf8();
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (!dest) {
        *why = QString::fromUtf8(cupsLastErrorString());
        return 0;
    }
    // The queue's own settings (paper, sides, copies as set for this machine) go with the job,
    // as they do with a job from the system's print command.
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, pdfPath.toUtf8().constData(),
                                   title.toUtf8().constData(), dest->num_options, dest->options);
    if (job == 0) *why = QString::fromUtf8(cupsLastErrorString());
    cupsFreeDests(1, dest);
    return job;
}

}  // namespace melvarin
