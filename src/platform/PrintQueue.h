#pragma once

#include <QString>

namespace melvarin {

// Hands a finished PDF file to a print queue of the system's print scheduler, with the options
// the machine keeps for that queue; an empty `queue` is the default one. Returns the job number
// the scheduler gave the job, or 0 when the queue did not take it (the scheduler's reason in
// `why`): a queue that refuses jobs, a scheduler that does not answer, a queue that is gone.
int submitToPrintQueue(const QString& queue, const QString& pdfPath, const QString& title,
                       QString* why);

}  // namespace melvarin
