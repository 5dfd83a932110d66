#pragma once

#include <string>

#include "engine/content/Content.h"
#include "engine/core/Event.h"
#include "game/driving/skills/CarSkillType.h"

namespace vantrel {

/// One award for a driving skill.
struct CarSkillScore {
    static inline Event<const CarSkillScore&> onScore;

    CarSkillType type = CarSkillType::None;
    CarSkillLevel level = CarSkillLevel::Standard;
    int score = 0;                ///< With the skill's multiplier applied.
    std::string localizedString;  ///< The name to show.
    bool isSpecial = false;
    ContentRef icon;

    /// For logs: "Drift (Great): 250".
    std::string ToString() const;
};

}  // namespace vantrel
