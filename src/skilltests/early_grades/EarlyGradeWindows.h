#pragma once

#include "skilltests/frame/SkillTestWindow.h"

namespace melvarin {

// The first-half test windows of grades 4, 2 and 3.
const SkillTestConfig& form3Config();
const SkillTestConfig& form31Config();
const SkillTestConfig& form35Config();

}  // namespace melvarin
