#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class Checkpoint;
class FinishLane;
class Mission;

/// The mission that is loaded, and its events.
class MissionManager : public Component {
public:
    static inline Ref<MissionManager> instance;

    /// Its cars are built and stand on the ground.
    static inline Event<Mission&> onMissionInitialized;
    static inline Event<Mission&> onMissionIntroFinished;
    /// The cars are released. In free roam this comes before `onMissionInitialized`.
    static inline Event<Mission&> onMissionStarted;
    static inline Event<Mission&> onMissionFinished;
    /// The player is disqualified.
    static inline Event<Mission&> onMissionFailed;
    static inline Event<Mission&> onMissionAborted;
    /// Any racer has passed its next checkpoint.
    static inline Event<CarPhysics&, Checkpoint&> onMissionCarCrossedCheckpoint;
    /// Any racer has finished.
    static inline Event<CarPhysics&, FinishLane&> onMissionCarCrossedFinishLane;
    /// From 5 down to 0, the start.
    static inline Event<int> onMissionDragCountdownChanged;

    Ref<Mission> currentMission;  ///< Empty until it has been set up.

private:
    void OnCreate() override;
};

}  // namespace vantrel
