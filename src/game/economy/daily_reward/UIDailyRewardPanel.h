#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIDailyRewardPanel {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
