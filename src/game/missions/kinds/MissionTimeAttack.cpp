/*
 * Runs solo timed drives along a route to a finish lane. The shared base follows the player's car
 * through a race controller, turns its place on the route into progress and ends the mission at
 * the finish. One kind switches to a named road layout with its own start and finish lanes; the
 * other finds its way through checkpoints, places gates and puts back a car that misses one.
 */
#include "game/missions/kinds/MissionTimeAttack.h"

#include "engine/scene/Scenes.h"
#include "game/ai/CarAIControllerRace.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/missions/display/UIMissionMessage.h"
#include "game/missions/scenery/MissionPenaltyCollider.h"
#include "game/missions/scenery/RoadNetworkDynamicRoadSetups.h"
#include "game/road/WaypointSystem.h"
#include "game/road/track/Checkpoint.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/TrackMarkers.h"

namespace vantrel {

REGISTER_TYPE(MissionTimeAttack);
REGISTER_TYPE(MissionTimeAttackWithCheckpoints);

void TimedRouteMission::OnEnable() {
    SoloMission::OnEnable();
    Listen(FinishLane::onCarCrossedFinishLane, &TimedRouteMission::OnCarCrossedFinishLane);
}

void TimedRouteMission::TrackPlayer() {
    // Needs both the created car and a resolved route, so both Initialize methods call TrackPlayer
    // after those two steps.
    _controller = CarAIController::AddControllerRaceComponent(*_result->car, {cars}, _route.Waypoints());
    _controller->enableCarHandler = false;
    _route.Guide(*_controller);
}

void TimedRouteMission::UpdateProgress() {
    // Progress is the route less what is left: with 300 m of 1200 m to go, 900 m are done.
    _result->Advance(_route.Length() - _route.DistanceToFinish(*_controller), _route.Length());
}

void TimedRouteMission::OnCarCrossedFinishLane(FinishLane& lane, CarPhysics& car) {
    if (!CanPlayerFinish()) return;
    // Set before the events go out, so their listeners see a finished mission.
    _isFinished = true;
    // A penalty in this very step may have cost a tier.
    UpdateResults(0);
    MissionManager::onMissionCarCrossedFinishLane(car, lane);
    MissionManager::onMissionFinished(*this);
}

void MissionTimeAttack::OnEnable() {
    TimedRouteMission::OnEnable();
    Listen(TrackBoundsSensor::onCarExitTrackBounds, [this] { DisqualifyPlayer(); });
    Listen(MissionPenaltyCollider::onPenalty, [this] {
        // Hits outside the run, such as during the countdown, cost no time.
        if (IsUnderWay()) _result->time += PENALTY;
    });
}

Routine MissionTimeAttack::Initialize(std::shared_ptr<MissionConfig> config) {
    const std::string& name = config->timeAttack.roadName;
    const auto layouts = Scenes::Find<RoadNetworkDynamicRoadSetups>();
    const RoadNetworkDynamicRoadSetups::Setup* setup = layouts ? layouts->GetSetupWithName(name) : nullptr;
    if (!setup) throw MissionSetupError(fmt::format("Road setup \"{}\" not found", name));

    // The stage's roads go off and the layout comes on before _route.Find, so that the search runs
    // over the layout's roads.
    if (const auto stageRoads = Scenes::Find<WaypointSystem>()) stageRoads->GetNode().SetActive(false);
    setup->SetActive(true);
    const Ref<StartLane> startLane = setup->FindStartLane();
    const Ref<FinishLane> finishLane = setup->FindFinishLane();
    if (!startLane || !finishLane)
        throw MissionSetupError(fmt::format("Road setup \"{}\" has no start or no finish", name));

    const Vec3 start = startLane->GetNode().Position() + UP;
    co_await InstantiateCarsAt(config, start, startLane->GetNode().Forward());
    // Two points make a route without gates, and Furnish is not called because the layout brings
    // its own finish lane.
    co_await _route.Find({start, finishLane->GetNode().Position()});
    TrackPlayer();
    co_await Settle();
    Start(RaceCountdown());
}

void MissionTimeAttackWithCheckpoints::OnEnable() {
    TimedRouteMission::OnEnable();
    Listen(Checkpoint::onCarCrossedCheckpoint, [this](CarPhysics& car, Checkpoint& gate) {
        if (_isStarted) _route.PassGate(_racerCheckpoint, car, gate);
    });
}

Routine MissionTimeAttackWithCheckpoints::Initialize(std::shared_ptr<MissionConfig> config) {
    // Here the route comes before the car, whose heading is taken from the first waypoint.
    co_await _route.Find(config->timeAttackWithCheckpoints.checkpoints);
    co_await InstantiateCarsAt(config, config->timeAttackWithCheckpoints.firstCheckpoint(),
                               _route.Start().centerForward);
    TrackPlayer();
    _route.Furnish();
    co_await Settle();
    Start(RaceCountdown());
}

void MissionTimeAttackWithCheckpoints::OnLateFrame() {
    if (!_isInitialized || _isFinished) return;
    _route.WatchForMissedGate(_racerCheckpoint, *_controller, MissionRoute::GATE_TOLERANCE);
    // A reference into the racer's state, so clearing it after a reset restarts the real timer and
    // also hides the warning in the same frame.
    float& elapsed = _racerCheckpoint.elapsedCheckpointFail;
    if (elapsed >= MissionRoute::GRACE) {
        const CarAIWaypoint& waypoint = _route.ResetPoint(_racerCheckpoint);
        _result->car->Reset(waypoint.centerPosition, waypoint.centerForward);
        elapsed = 0;
    }

    if (elapsed > 0) {
        UIMissionMessage::ShowCheckpointMissedMessage(MissionRoute::SecondsLeft(elapsed));
    } else if (_showingCheckpointFail) {
        UIMissionMessage::Hide();
    }
    _showingCheckpointFail = elapsed > 0;
}

}  // namespace vantrel
