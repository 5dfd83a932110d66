/*
 * Runs a race along a route of gates against other cars. Initialize finds the route first, since
 * the grid, the length and the drivers all depend on it, then creates the cars, registers the
 * racers and furnishes the road. Crossing events move a racer on through its gates, and the finish
 * counts only once none are left. Each late frame checks for cars that are astray, warns the
 * player and puts a car back when its time runs out.
 */
#include "game/missions/kinds/MissionRace.h"

#include "engine/audio/SoundSource.h"
#include "game/ai/CarAIControllerRace.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/display/UIMissionMessage.h"
#include "game/missions/scenery/StartingPlaces.h"
#include "game/road/track/Checkpoint.h"
#include "game/road/track/FinishLane.h"

namespace vantrel {
namespace {

constexpr float GRID_SPACING = 6;     ///< Metres from one car to the next.
constexpr float GRID_STAGGER = 2.5f;  ///< Metres from the middle of the road.
constexpr float OFF_ROAD_HALF_WIDTHS = 4;

}  // namespace

REGISTER_TYPE(MissionRace);

void MissionRace::OnEnable() {
    RankedMission::OnEnable();
    Listen(Checkpoint::onCarCrossedCheckpoint, &MissionRace::OnCarCrossedCheckpoint);
    Listen(FinishLane::onCarCrossedFinishLane, &MissionRace::OnCarCrossedFinishLane);
}

Routine MissionRace::Initialize(std::shared_ptr<MissionConfig> config) {
    co_await _route.Find(config->race.checkpoints);
    _length = _route.Length();
    // Must come before the cars are created, because it writes their places into the config that
    // InstantiateCars is given.
    LineUp(*config);
    co_await InstantiateCars(config->cars);

    for (size_t i = 0; i < cars.size(); ++i) {
        CarAIController& driver = CarAIController::AddControllerRaceComponent(
            *cars[i], {cars, config->cars[i].cpuAggressiveness}, _route.Waypoints());
        AddRacer(driver);
        if (cars[i]->IsPlayer()) _route.Guide(driver);
    }
    // Sized once all racers are in. CheckpointsOf and OnLateFrame pair the two lists by index, so
    // they must keep the same length and order.
    _racerCheckpoints.resize(_racers.size());
    _route.Furnish();

    co_await WaitForCarsGroundedCoroutine();
    _isInitialized = true;
    Start(RaceCountdown());
}

std::vector<MissionRace::Slot> MissionRace::StaggeredGrid(Vec3 firstCheckpoint, const CarAIWaypoint& start, int count) {
    std::vector<Slot> slots;
    for (int slot = 0; slot < count; ++slot) {
        const float side = slot % 2 == 0 ? -GRID_STAGGER : GRID_STAGGER;
        // Slot 0 stands level with the checkpoint and 2.5 m to the left; slot 3 stands 18 m back
        // and 2.5 m to the right.
        slots.push_back({firstCheckpoint - start.centerForward * (GRID_SPACING * static_cast<float>(slot)) +
                             start.centerRight * side,
                         start.centerForward});
    }
    return slots;
}

void MissionRace::LineUp(MissionConfig& config) const {
    // A grid placed on the stage takes precedence over the computed one.
    if (const Ref<MissionGrid> grid = MissionGrid::FindRaceGrid()) return PutOnGrid(config, *grid);
    const std::vector<Slot> slots =
        StaggeredGrid(config.race.firstCheckpoint(), _route.Start(), static_cast<int>(config.cars.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        config.cars[i].position = slots[i].position;
        config.cars[i].forward = slots[i].forward;
    }
}

MissionRace::RacerCheckpoint* MissionRace::CheckpointsOf(const CarPhysics& car) {
    const CarRacer* racer = GetCarRacer(car);
    // The racer's offset from the start of _racers is its index, so GetCarRacer has to return a
    // pointer into that very list.
    return racer ? &_racerCheckpoints.at(racer - _racers.data()) : nullptr;
}

void MissionRace::OnCarCrossedCheckpoint(CarPhysics& car, Checkpoint& gate) {
    if (RacerCheckpoint* state = CheckpointsOf(car); state && _isStarted) _route.PassGate(*state, car, gate);
}

void MissionRace::OnCarCrossedFinishLane(FinishLane& lane, CarPhysics& car) {
    // A route of only two checkpoints has no gates, so there the first crossing already counts.
    if (const RacerCheckpoint* state = CheckpointsOf(car); state && !_route.HasGatesLeft(*state))
        FinishRacer(car, lane);
}

void MissionRace::OnPlayerFinishing(FinishLane& lane) {
    lane.audioSource->SetEnabled(true);
}

void MissionRace::OnLateFrame() {
    if (!_isInitialized || _isFinished) return;
    for (size_t i = 0; i < _racers.size(); ++i) {
        Watch(_racers[i], _racerCheckpoints[i]);
        if (_racers[i].car->IsPlayer()) WarnPlayer(_racerCheckpoints[i]);
    }
}

void MissionRace::Watch(const CarRacer& racer, RacerCheckpoint& state) const {
    _route.WatchForMissedGate(state, *racer.controller, 0);
    const CarAIWaypoint* current = racer.controller->waypointCenterCurrent();
    // Measured to the waypoint's centre point: with a half width of 4 m, a car is off the road
    // beyond 16 m. Without a current waypoint it counts as on the road.
    const bool isOffRoad = current && Distance(racer.car->GetNode().Position(), current->centerPosition) >
                                          OFF_ROAD_HALF_WIDTHS * current->halfWidth;
    state.elapsedGoBackToRace = isOffRoad ? state.elapsedGoBackToRace + Time::Delta() : 0;

    // Either timer alone is enough to put a car back, but a racer whose progress is complete is
    // left where it is.
    if (std::max(state.elapsedCheckpointFail, state.elapsedGoBackToRace) < MissionRoute::GRACE ||
        racer.result->progress >= 1)
        return;
    racer.controller->SafeResetToWaypoint(_route.ResetPoint(state));
    // Both timers restart, or the car would be put back again on the next frame.
    state.elapsedCheckpointFail = state.elapsedGoBackToRace = 0;
}

void MissionRace::WarnPlayer(const RacerCheckpoint& state) {
    const float elapsed = std::max(state.elapsedCheckpointFail, state.elapsedGoBackToRace);
    if (elapsed <= 0) {
        // Hides only a message shown from here, so that other messages are not wiped every frame.
        if (_showingFailMessage) UIMissionMessage::Hide();
    } else if (state.elapsedCheckpointFail >= state.elapsedGoBackToRace) {
        UIMissionMessage::ShowCheckpointMissedMessage(MissionRoute::SecondsLeft(elapsed));
    } else {
        UIMissionMessage::ShowBackToRaceMessage(MissionRoute::SecondsLeft(elapsed));
    }
    _showingFailMessage = elapsed > 0;
}

}  // namespace vantrel
