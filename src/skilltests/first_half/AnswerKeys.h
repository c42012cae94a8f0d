#pragma once

#include <QStringList>

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

// The typed answers against keys kept as the texts the questions store them as: the
// index of the first answer whose number differs from its key's, or -1 when all agree.
int firstDifference(const QStringList& typed, const QStringList& keys);

// Right when every typed answer agrees with its key.
inline Verdict verdictOf(const QStringList& typed, const QStringList& keys) {
    return verdictOf(firstDifference(typed, keys) < 0);
}

}  // namespace melvarin
