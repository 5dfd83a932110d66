#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class NavigatorTargetEntity;

/// The mission in which the player drives through targets in order, against the clock.
class MissionReachTargets {
public:
    /// With the first target when it is set up, and with each further one when the one before is reached.
    static inline Event<NavigatorTargetEntity&> onNavigatorTargetNext;
};

}  // namespace vantrel
