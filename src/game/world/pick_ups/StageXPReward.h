#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Experience that lies on a stage.
class StageXPReward : public Component {
public:
    static inline Event<StageXPReward&> onRewarded;
};

}  // namespace vantrel
