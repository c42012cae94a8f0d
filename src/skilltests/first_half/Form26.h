#pragma once

#include "skilltests/frame/SkillTestWindow.h"

namespace melvarin {

// The grade-6 first-half test window.
const SkillTestConfig& form26Config();

}  // namespace melvarin
