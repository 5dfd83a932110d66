#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class IDailyMission {
public:
    static inline Event<IDailyMission&> onDailyMissionCompleted;
};

}  // namespace vantrel
