/*
 * Keeps the standings of a race. AddRacer enters the cars, and from then on each physics step
 * measures what every racer has left to drive, sorts them and writes time, progress and position
 * into the MissionResult objects handed out to callers. FinishRacer stamps a racer's finish time,
 * and when that racer is the player it also ends the updates.
 */
#include "game/missions/kinds/RankedMission.h"

#include "game/ai/CarAIController.h"
#include "game/common/Lists.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/recovery/CarResetChecker.h"
#include "game/missions/MissionManager.h"
#include "game/missions/scenery/StartingPlaces.h"

namespace vantrel {

std::shared_ptr<MissionResult> RankedMission::GetResult(CarPhysics& car) {
    const CarRacer* racer = GetCarRacer(car);
    return racer ? racer->result : nullptr;
}

std::vector<std::shared_ptr<MissionResult>> RankedMission::GetOrderedResults() {
    Entries<MissionResult> results;
    for (const CarRacer& racer : _racers) results.push_back(racer.result);
    return OrderedBy(std::move(results), [](const MissionResult& result) { return result.position; });
}

// The pointer leads into _racers, so a later AddRacer can leave it dangling.
Mission::CarRacer* RankedMission::GetCarRacer(const CarPhysics& car) {
    const auto found = std::ranges::find_if(_racers, [&](const CarRacer& racer) { return racer.car == &car; });
    return found == _racers.end() ? nullptr : &*found;
}

void RankedMission::PutOnGrid(MissionConfig& config, const MissionGrid& grid) {
    const std::vector<MissionGrid::GridPosition> slots = grid.GetGridPositions();
    for (size_t i = 0; i < std::min(slots.size(), config.cars.size()); ++i) {
        config.cars[i].position = slots[i].position;
        config.cars[i].forward = slots[i].forward;
    }
}

void RankedMission::AddRacer(CarAIController& controller) {
    controller.enableCarHandler = false;
    _racers.push_back(
        {controller.car(), controller, std::make_shared<MissionResult>(MissionResult{.car = controller.car()})});
}

// The player's own handler stays off here, since only the other cars are driven by their
// controllers.
void RankedMission::OnMissionStarted() {
    for (const CarRacer& racer : _racers) racer.controller->enableCarHandler = !racer.car->IsPlayer();
    CountdownMission::OnMissionStarted();
}

void RankedMission::OnPhysicsStep() {
    if (_isInitialized && !_isFinished) UpdateResults(Time::PHYSICS_STEP);
}

// Runs during the countdown too, so positions exist before the start while the times stay at zero.
void RankedMission::UpdateResults(float deltaTime) {
    std::vector<const CarRacer*> order;
    for (CarRacer& racer : _racers) {
        racer.distanceToFinish = DistanceToFinish(racer);
        if (_isStarted && racer.finishTime <= 0) racer.result->time += deltaTime;
        // With a _length of 1000 and 250 left to drive, the progress handed on is 750.
        racer.result->Advance(_length - racer.distanceToFinish, _length);
        order.push_back(&racer);
    }
    // Being stable, the sort leaves racers that compare equal in the order in which they were
    // added.
    std::ranges::stable_sort(order,
                             [](const CarRacer* a, const CarRacer* b) { return CarRacer::CompareRacers(*a, *b) < 0; });
    for (int position = 0; const CarRacer* racer : order) racer->result->position = ++position;
}

void RankedMission::FinishRacer(CarPhysics& car, FinishLane& lane) {
    CarRacer* racer = GetCarRacer(car);
    if (!_isStarted || !racer || racer->finishTime > 0 || (car.IsPlayer() && !CanPlayerFinish())) return;

    // A finish time above zero marks the racer as done: it stops the clock in UpdateResults and
    // makes a second crossing count for nothing.
    racer->finishTime = Time::Precise();
    car.GetChecker()->autoReset = false;
    MissionManager::onMissionCarCrossedFinishLane(car, lane);
    if (!car.IsPlayer()) return;

    OnPlayerFinishing(lane);
    _isFinished = true;
    // Ranks once more before listeners read the results. The zero adds no time to those still
    // driving.
    UpdateResults(0);
    MissionManager::onMissionFinished(*this);
}

}  // namespace vantrel
