#pragma once

#include "skilltests/frame/SkillTestWindow.h"

namespace melvarin {

// The grade-5 second-half test window, which the login opens for every grade.
const SkillTestConfig& form21Config();

}  // namespace melvarin
