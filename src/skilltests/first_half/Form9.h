#pragma once

#include "skilltests/frame/SkillTestWindow.h"

namespace melvarin {

// The grade-5 first-half test window.
const SkillTestConfig& form9Config();

}  // namespace melvarin
