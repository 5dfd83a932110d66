/*
 * Turns a list of checkpoints into a drivable route, then dresses it and follows cars along it.
 * Find must complete before anything else, as it sets the waypoints that the lengths, gates and
 * finish line are taken from. Furnish then places the gates and the finish, which the distance
 * marker points at. The route keeps no state for single cars: callers own a RacerCheckpoint for
 * each and pass it in to count gates, time a miss or get a place to return to.
 */
#include "game/missions/kinds/MissionRoute.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/ai/CarAIController.h"
#include "game/ai/CarAIWaypointDrivingLineRenderer.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/app/sound/AudioManager.h"
#include "game/common/Lists.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/display/UIFlash.h"
#include "game/missions/scenery/DistanceMarker.h"
#include "game/road/Waypoint.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointNavigator.h"
#include "game/road/navigation/WaypointNavigatorTarget.h"
#include "game/road/track/Checkpoint.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/RoadBarrier.h"
#include "game/world/stages/StageCatalog.h"

namespace vantrel {
namespace {

constexpr int RESET_SETBACK = 5;  ///< Waypoints.
constexpr float FINISH_HEIGHT = 4;
/// Metres. A road further above or below the route is another road.
constexpr float FINISH_SNAP = 0.3f;

}  // namespace

Routine MissionRoute::Find(std::vector<Vec3> checkpoints) {
    _checkpoints = std::move(checkpoints);
    _navigator = WaypointNavigator::CreatePath(WaypointSystem::instance, _checkpoints);
    co_await Until([this] { return _navigator->IsResolved(); });
    // The path may still be null once resolved; a missing system and an empty one then end in the
    // same error below.
    if (_navigator->currentPath()) _cpuWS = CarAIWaypointSystem::CreateSystem(*_navigator->currentPath());
    if (!_cpuWS || _cpuWS->waypoints.empty())
        throw MissionSetupError("No road leads through the mission's checkpoints");

    _cpuWS->GetNode().SetName(_cpuWS->GetNode().Name() + " (CPU)");
    _wFirst = _cpuWS->GetNearestWaypointFromCenter(_checkpoints.front());
    _wLast = _cpuWS->GetNearestWaypointFromCenter(_checkpoints.back());
}

float MissionRoute::Length() const {
    // The path may run beyond the two end waypoints: with the first at 40 m and the last at 1240
    // m, the length is 1200 m.
    return _wLast->racelineDistanceFromStart - _wFirst->racelineDistanceFromStart;
}

float MissionRoute::DistanceToFinish(const CarAIController& controller) const {
    const CarAIWaypointSegment* segment = controller.lastWaypointCenterSegment();
    // Both distances run to the end of the path, so what lies past the finish cancels out: 900 m
    // less 100 m leaves 800 m. A car with no segment yet has the whole length to go.
    return segment ? segment->racelineDistanceToLast - _wLast->racelineDistanceToLast : Length();
}

void MissionRoute::Guide(CarAIController& player) const {
    player.car()->GetNode().Add<WaypointNavigatorTarget>().navPath = _navigator;
    // The driving line gets a waypoint system of its own, apart from the one in _cpuWS.
    Node& line = CarAIWaypointSystem::CreateSystem(*_navigator->currentPath()).GetNode();
    line.Add<CarAIWaypointDrivingLineRenderer>().controller = player;
}

void MissionRoute::Furnish() {
    // The first checkpoint is the start and the last the finish, so neither gets a gate. Adding to
    // i instead of subtracting from the unsigned size keeps an empty list from wrapping round.
    for (size_t i = 1; i + 1 < _checkpoints.size(); ++i) PlaceGate(_checkpoints[i]);
    PlaceFinishLane();
    _distanceMarker = Instantiate(MissionManager::instance->distanceMarkerPrefab).Get<DistanceMarker>();
    // Needs the gates and the finish lane in place, since it reads the position of one or the
    // other.
    UpdateDistanceMarker(0);
    InstantiateCrossRoadBarriers();
}

void MissionRoute::PlaceGate(Vec3 point) {
    const CarAIWaypoint& waypoint = *_cpuWS->GetNearestWaypointFromCenter(point);
    Checkpoint& gate =
        *Instantiate(MissionManager::instance->checkpointPrefab, point, LookRotation(waypoint.centerForward))
             .Get<Checkpoint>();
    // The gate stands at the checkpoint itself but takes its heading and width from the nearest
    // waypoint: a half width of 4 m gives 8 m.
    gate.SetWidth(2 * waypoint.halfWidth);
    gate.SetCheckpointOnRoads();
    // True only for the first gate; PassGate moves the minimap mark on from there.
    gate.EnableMiniMapItem(_gates.empty());
    _gates.push_back({gate, waypoint.index});
}

void MissionRoute::PlaceFinishLane() {
    Vec3 position = Flatten(_checkpoints.back()) + UP * _wLast->centerPosition.y;
    Vec3 up = UP;
    const auto road = Physics::Raycast({position + UP * 10.f, -UP}, 1000, {LayerSet::Of({"Road"})});
    // The ray starts 10 m up and may meet a bridge. A hit 0.1 m off is used with its slope; one 5
    // m off is dropped, and the line stays level at the waypoint's height.
    if (road && std::abs(road->point.y - position.y) < FINISH_SNAP) {
        position = road->point;
        up = road->normal;
    }
    _finishLane =
        Instantiate(MissionManager::instance->finishLanePrefab, position, LookRotation(_wLast->centerForward, up))
            .Get<FinishLane>();
    _finishLane->SetSize(2 * _wLast->halfWidth, FINISH_HEIGHT);
}

void MissionRoute::InstantiateCrossRoadBarriers() const {
    const Ref<StageCatalog> catalog = Scenes::Find<StageCatalog>();
    if (!catalog) return;
    const std::vector<Ref<Waypoint>> route = _navigator->currentPath()->GetOrderedWaypoints();
    std::vector<Ref<Waypoint>> barred;
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        for (const Ref<Waypoint>& mouth : route[i]->GetNeighbourWaypoints()) {
            // Roads on the route must stay open, and a mouth shared by two route waypoints gets
            // one barrier only.
            if (Contains(route, mouth) || Contains(barred, mouth)) continue;
            barred.push_back(mouth);
            Node& barrier =
                Instantiate(catalog->barrierPrefab, mouth->position(), LookRotation(mouth->GetNode().Forward()));
            if (const auto across = barrier.Get<RoadBarrier>()) across->SpanRoad(mouth->width);
        }
    }
}

void MissionRoute::UpdateDistanceMarker(size_t nextGate) const {
    const bool isGate = nextGate < _gates.size();
    const Node& goal = isGate ? _gates[nextGate].checkpoint->GetNode() : _finishLane->GetNode();
    _distanceMarker->GetNode().SetPosition(goal.Position());
    _distanceMarker->textLabel->SetKey(isGate ? _distanceMarker->localizedStringCheckpoint
                                              : _distanceMarker->localizedStringFinish);
}

void MissionRoute::PassGate(RacerCheckpoint& racer, CarPhysics& car, Checkpoint& gate) const {
    if (!HasGatesLeft(racer) || _gates[racer.nextGate].checkpoint != &gate) return;
    // Moved on before the player's part below, which reads the new index for the next gate or,
    // past the last, the finish.
    ++racer.nextGate;
    if (car.IsPlayer()) {
        gate.EnableMiniMapItem(false);
        gate.visualQuad->SetActive(false);
        AudioManager::instance->oneShotSourceUI->PlayOnce(gate.audioClip);
        if (HasGatesLeft(racer)) _gates[racer.nextGate].checkpoint->EnableMiniMapItem(true);
        UIFlash::FlashCheckpoint();
        UpdateDistanceMarker(racer.nextGate);
    }
    MissionManager::onMissionCarCrossedCheckpoint(car, gate);
}

void MissionRoute::WatchForMissedGate(RacerCheckpoint& racer, const CarAIController& controller, int slack) const {
    if (!HasGatesLeft(racer)) return;
    const CarAIWaypoint* current = controller.waypointCenterCurrent();
    const int gate = _gates[racer.nextGate].waypointIndex;
    // For a gate at waypoint 40 the timer runs from 46 on, and driving back to 45 clears it.
    const bool hasMissed = current && current->index > gate + GATE_TOLERANCE;
    racer.elapsedCheckpointFail = hasMissed ? racer.elapsedCheckpointFail + Time::Delta() : 0;
    // Progress beyond the gate is not recorded, so a car that skipped it is put back by its last
    // valid point.
    if (current && current->index <= gate + slack)
        racer.maxWaypointReached = std::max(racer.maxWaypointReached, current->index);
}

const CarAIWaypoint& MissionRoute::ResetPoint(const RacerCheckpoint& racer) const {
    // A furthest waypoint of 38 gives 33, and 3 gives 0, the start of the path.
    return *_cpuWS->GetWaypoint(std::max(racer.maxWaypointReached - RESET_SETBACK, 0));
}

}  // namespace vantrel
