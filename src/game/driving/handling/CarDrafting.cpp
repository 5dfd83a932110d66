/*
 * Finds out in every frame whether the car is driving closely behind another. It reuses the hits
 * of the car's collision sensor, and takes the first that is near, ahead and belongs to a car
 * moving roughly the same way.
 */
#include "game/driving/handling/CarDrafting.h"

#include "engine/physics/RigidBody.h"
#include "game/ai/CarAICollisionSensor.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

/// The cosine within which a ray counts as looking ahead.
constexpr float MIN_RAY_ALIGNMENT = 0.95f;

}  // namespace

REGISTER_TYPE(CarDrafting);

void CarDrafting::Describe(Fields& fields) {
    fields("minDraftingSpeedKMH", minDraftingSpeedKMH);
    fields("maxDraftingDistance", maxDraftingDistance);
}

void CarDrafting::OnEnable() {
    Listen(MissionManager::onMissionStarted, &CarDrafting::OnMissionStarted);
}

void CarDrafting::OnStart() {
    _car = Get<CarPhysics>();
}

void CarDrafting::OnMissionStarted() {
    // Until a mission has started there is no sensor, and OnFrame does nothing.
    _sensor = GetNode().InChildren<CarAICollisionSensor>();
}

void CarDrafting::OnFrame() {
    if (!_sensor) return;
    // Reset first, so that each early exit below means no drafting. `_draftingDistance` keeps its
    // old value and counts only while `_isDrafting` is true.
    _isDrafting = false;
    _draftingFromCar = nullptr;
    if (_car->GetStats().speedometer.speedKMH() <= minDraftingSpeedKMH) return;

    for (const CarAICollisionSensor::Sensor& ray : _sensor->sensors) {
        for (const CarAICollisionSensor::ObstacleHit& seen : ray.obstacles) {
            // The cheap tests first: most of what the rays see is too far or off to the side.
            if (seen.hit.distance >= maxDraftingDistance) continue;
            // With unit vectors, 0.95 allows about 18 degrees to either side.
            if (Dot(seen.fromRay.direction, GetNode().Forward()) <= MIN_RAY_ALIGNMENT) continue;
            const Ref<RigidBody> body = seen.obstacle ? seen.obstacle->GetRigidbody() : nullptr;
            const Ref<CarPhysics> other = body ? body->Get<CarPhysics>() : nullptr;
            if (!other) continue;
            // An oncoming or standing car gives no draft. The rest of this ray is dropped, but the
            // next rays are still searched.
            if (Dot(body->Velocity(), _car->GetRigidbody()->Velocity()) <= 0) break;

            _isDrafting = true;
            _draftingDistance = seen.hit.distance;
            _draftingFromCar = other;
            return;
        }
    }
}

}  // namespace vantrel
