#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// What the garage asks of the panel of achievements.
class UIAchievementPanel : public Component {
public:
    virtual void Initialize() = 0;
};

}  // namespace vantrel
