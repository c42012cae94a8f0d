#pragma once

#include <QStringList>

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

// Compares typed answers with their keys in order, both read as numbers. Returns the index
// of the first answer that differs from its key, or -1 when every answer agrees.
int firstDifferingAnswer(const QStringList& typed, const QStringList& keys);

// Right when every typed answer agrees with its key.
inline Verdict verdictOf(const QStringList& typed, const QStringList& keys) {
    return firstDifferingAnswer(typed, keys) < 0 ? Verdict::Right : Verdict::Wrong;
}

}  // namespace melvarin
