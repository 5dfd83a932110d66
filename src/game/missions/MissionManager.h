#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class Checkpoint;
class FinishLane;
class Mission;
class MissionData;
class NavigatorTargetEntity;
class Template;
struct MissionConfig;

/// Runs the mission that is loaded, and holds the events through which the whole game follows it.
class MissionManager : public Component {
public:
    static inline Ref<MissionManager> instance;

    /// The player's car at a marker.
    static inline Event<const std::shared_ptr<MissionData>&> onMissionTriggerEntered, onMissionTriggerExited;
    /// Just before it is loaded.
    static inline Event<const std::shared_ptr<MissionData>&> onMissionAccepted;
    /// Its cars are built and stand on the ground.
    static inline Event<Mission&> onMissionInitialized;
    static inline Event<Mission&> onMissionIntroStarted, onMissionIntroFinished;
    /// The cars are released. In free roam this comes before `onMissionInitialized`.
    static inline Event<Mission&> onMissionStarted;
    static inline Event<Mission&> onMissionFinished;
    /// The player is disqualified.
    static inline Event<Mission&> onMissionFailed;
    static inline Event<Mission&> onMissionAborted;
    /// At the end of the frame of the finish, once `MissionReward::lastMissionReward` is set.
    static inline Event<Mission&> onMissionRewarded;
    /// From 9, and from 5, down to 0, which is the start.
    static inline Event<int> onMissionRaceCountdownChanged, onMissionDragCountdownChanged;
    /// Any racer has passed its next checkpoint.
    static inline Event<CarPhysics&, Checkpoint&> onMissionCarCrossedCheckpoint;
    /// For every target but the last.
    static inline Event<CarPhysics&, NavigatorTargetEntity&> onMissionCarCrossedNavigatorTargetEntity;
    /// Any racer has finished.
    static inline Event<CarPhysics&, FinishLane&> onMissionCarCrossedFinishLane;

    std::shared_ptr<Template> carPrefab;
    std::shared_ptr<Template> miniMapItemCarPrefab;  ///< Goes on each computer car.
    std::shared_ptr<Template> checkpointPrefab, finishLanePrefab, distanceMarkerPrefab, reachTargetPrefab;

    Ref<Mission> currentMission;  ///< Empty until its set-up begins.

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnStart() override { Start(Initialize()); }

    void OnMissionStarted();
    void OnMissionFinished(Mission& mission);
    void OnMissionFailed();

    Routine Initialize();
    Routine SetUp(std::shared_ptr<MissionConfig> config);
    Routine GiveReward(Ref<Mission> mission);
};

}  // namespace vantrel
