/*
 * Runs a drag race from a grid to a finish plane. Initialize opens the strip, places and creates
 * the cars, gives each a straight course of its own, then hands over to the light countdown, which
 * starts the run. Distances are measured square to the finish plane, not along a road.
 */
#include "game/missions/kinds/MissionDrag.h"

#include "engine/math/Random.h"
#include "game/ai/CarAIControllerDrag.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/missions/scenery/StartingPlaces.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/TrackMarkers.h"

namespace vantrel {

REGISTER_TYPE(MissionDrag);

void MissionDrag::OnEnable() {
    RankedMission::OnEnable();
    Listen(FinishLane::onCarCrossedFinishLane, [this](FinishLane& lane, CarPhysics& car) { FinishRacer(car, lane); });
    Listen(TrackBoundsSensor::onCarExitTrackBounds, [this](CarPhysics& car) {
        if (car.IsPlayer()) DisqualifyPlayer();
    });
}

Routine MissionDrag::Initialize(std::shared_ptr<MissionConfig> config) {
    const Ref<MissionDragstripSetup> strip = MissionDragstripSetup::FindSetup(config->drag.size);
    // An empty grid is refused here because its first position is read below to measure the
    // length.
    if (!strip || strip->grid->GetGridPositions().empty()) throw MissionSetupError("Dragstrip setup not found");
    strip->SetOpen(true);
    PutOnGrid(*config, *strip->grid);
    _finishLanePlane = strip->finishLane->GetPlaneXY();
    _length = std::abs(_finishLanePlane.SignedDistance(strip->grid->GetGridPositions().front().position));
    co_await InstantiateCars(config->cars);

    for (size_t i = 0; i < cars.size(); ++i) {
        const Vec3 from = config->cars[i].position;
        // Drops the start position square onto the finish plane, so each car keeps to its own lane
        // instead of converging on one point.
        const Vec3 to = from - _finishLanePlane.normal * _finishLanePlane.SignedDistance(from);
        AddRacer(
            CarAIController::AddControllerDragComponent(*cars[i], {cars, config->cars[i].cpuAggressiveness}, from, to));
    }
    co_await Settle();
    for (const Ref<CarPhysics>& car : cars) RollIn(*car);
    Start(LightCountdown());
}

void MissionDrag::RollIn(CarPhysics& car) {
    const float distance = Random::Shared().Between(5, 10);
    const float duration = Random::Shared().Between(2, 4);
    const float delay = Random::Shared().Between(0.5f, 1.5f);
    // The car is set back by exactly the distance it then rolls. Duration and delay come to 5.5
    // seconds at most, within the 6 seconds before the first light.
    car.SetPosition(car.GetNode().Position() - car.GetNode().Forward() * distance, true);
    MoveCarForwardAnimation(car, distance, duration, delay);
}

Routine MissionDrag::LightCountdown() {
    int count = 5;
    // Six waits send the counts 5 down to 0, and the run starts right after 0, about 10 seconds
    // in.
    for (const float wait : {6.f, 1.2f, 0.7f, 0.7f, 0.7f, 0.7f}) {
        co_await Seconds(wait);
        MissionManager::onMissionDragCountdownChanged(count--);
    }
    StartRun();
}

float MissionDrag::DistanceToFinish(const CarRacer& racer) const {
    return std::abs(_finishLanePlane.SignedDistance(racer.car->GetNode().Position()));
}

}  // namespace vantrel
