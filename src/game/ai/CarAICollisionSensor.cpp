/*
 * Casts rays ahead of a car and along its sides, and lists for each sensor the obstacles that its
 * ray meets. Initialize derives the sensors from the size of the bodywork and has to run before
 * UpdateSensors, which sets their lengths by speed, casts all rays at once and hands the hits back
 * by index. A small memory of colliders spares repeated component lookups.
 */
#include "game/ai/CarAICollisionSensor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

/// Metres.
constexpr float RAY_HEIGHT = 0.6f, NOSE_INSET = 0.15f, STANDING_RANGE = 20;
/// Of the obstacles that a car's rays remember.
constexpr size_t MOST_KNOWN = 32;

}  // namespace

REGISTER_TYPE(CarAICollisionObstacle);
REGISTER_TYPE(CarAICollisionSensor);

void CarAICollisionObstacle::OnStart() {
    _rb = GetNode().InParents<RigidBody>();
}

Vec3 CarAICollisionObstacle::GetVelocity() const {
    // An obstacle without a rigid body counts as standing still.
    return _rb ? _rb->Velocity() : Vec3();
}

Bounds CarAICollisionSensor::MeasureBody(const CarPhysics& car) {
    const Ref<CarModel> model = car.GetModel();
    const Bounds bounds = model && model->bodywork ? model->bodywork->GetCollidersLocalBounds() : Bounds();
    return Bounds::Around(bounds.Center(), bounds.Size());
}

void CarAICollisionSensor::OnStart() {
    Initialize(*GetNode().InParents<CarPhysics>());
}

void CarAICollisionSensor::Initialize(CarPhysics& car) {
    _car = car;
    _origCarBounds = MeasureBody(car);
    _filter = {LayerSet::Of({layerName}), Triggers::Include, car.GetRigidbody().Get()};
    GetNode().SetLayer(car.GetNode().Layer());

    const Vec3 size = _origCarBounds.Size();
    const float edge = size.x / 2, front = _origCarBounds.max.z - NOSE_INSET, rear = _origCarBounds.min.z;
    // Each row becomes two mirrored sensors. The first two look ahead from the nose. The third
    // starts beside the rear, so its length includes the car's own, and the fourth looks back
    // along the flank whatever the speed.
    const struct {
        float x, z;
        Vec3 direction;
        float swerve, minLength, speedLengthFactor, weight;
    } pairs[] = {
        {edge, front, FORWARD, 0.5f, STANDING_RANGE, 1, 0.6f},
        {edge / 2, front, FORWARD, 0.5f, STANDING_RANGE, 1, 0.5f},
        {edge + 1, rear, FORWARD, 0.3f, size.z + STANDING_RANGE, 1, 0.25f},
        {edge + 0.5f, front, -FORWARD, 0.25f, size.z + 1, 0, 0.2f},
    };
    // Lets Initialize run again without doubling the sensors.
    sensors.clear();
    for (const auto& pair : pairs) {
        for (const float side : {-1.f, 1.f}) {
            sensors.push_back({.transform = car.GetNode(),
                               .localPosition = {_origCarBounds.Center().x + side * pair.x, RAY_HEIGHT, pair.z},
                               .localDirection = pair.direction,
                               .localScape = Normalize(Vec3(-side * pair.swerve, 0, 1)),
                               .minLength = pair.minLength,
                               .speedLengthFactor = pair.speedLengthFactor,
                               .weight = pair.weight});
        }
    }
}

void CarAICollisionSensor::UpdateSensors() {
    const float speed = _car->GetStats().speedometer.speedUnitsPerSecond;
    _rays.clear();
    _lengths.clear();
    // The sensors share the car's transform, as their position and direction read it.
    const Node& car = _car->GetNode();
    const Mat4& world = car.WorldMatrix();
    const Quat rotation = car.Rotation();
    for (Sensor& sensor : sensors) {
        // With a minimum of 20 and a factor of 1, a speed of 30 gives 50, which is the minimum
        // plus one second of travel.
        sensor.length = sensor.minLength + speed * sensor.speedLengthFactor;
        // The direction is only rotated, so a scaled car does not stretch it.
        _rays.push_back({TransformPoint(world, sensor.localPosition), rotation * sensor.localDirection});
        _lengths.push_back(sensor.length);
    }
    // Cast together, the rays share the search for the boxes around the car.
    Physics::RaycastAll(_rays, _lengths, _filter, _hits);
    for (size_t i = 0; i < sensors.size(); ++i) UpdateObstacles(sensors[i], _rays[i], _hits[i]);
}

void CarAICollisionSensor::UpdateObstacles(Sensor& sensor, const Ray& ray, std::span<const RayHit> hits) {
    sensor.obstacles.clear();
    for (const RayHit& hit : hits) {
        if (auto obstacle = ObstacleOf(hit.collider)) sensor.obstacles.push_back({std::move(obstacle), hit, ray});
    }
}

// Only colliders that have an obstacle are remembered; others are looked up at each hit.
Ref<CarAICollisionObstacle> CarAICollisionSensor::ObstacleOf(const Ref<Collider>& collider) {
    for (const KnownObstacle& known : _known) {
        if (known.collider && known.collider == collider && known.obstacle) return known.obstacle;
    }
    Ref<CarAICollisionObstacle> obstacle = collider->Get<CarAICollisionObstacle>();
    if (!obstacle) return obstacle;
    // Drops entries whose collider or obstacle is gone, and an outdated one for this collider, so
    // that it is listed once.
    std::erase_if(_known, [&](const KnownObstacle& known) {
        return !known.obstacle || !known.collider || known.collider == collider;
    });
    // New entries go to the back, so the first is the one that was added longest ago.
    if (_known.size() >= MOST_KNOWN) _known.erase(_known.begin());
    _known.push_back({collider, obstacle});
    return obstacle;
}

}  // namespace vantrel
