#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class Mission;

/// The events of the mission that is loaded.
class MissionManager {
public:
    /// Its cars are built and stand on the ground.
    static inline Event<Mission&> onMissionInitialized;
    static inline Event<Mission&> onMissionIntroFinished;
    /// The cars are released. In free roam this comes before `onMissionInitialized`.
    static inline Event<Mission&> onMissionStarted;
};

}  // namespace vantrel
