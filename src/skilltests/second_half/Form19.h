#pragma once

#include "skilltests/frame/SkillTestWindow.h"

namespace melvarin {

// The grade-4 second-half test window, which the login opens for a grade-4 pupil.
const SkillTestConfig& form19Config();

}  // namespace melvarin
