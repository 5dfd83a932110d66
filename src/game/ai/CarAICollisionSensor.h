#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// Marks a collider as something that computer drivers see.
class CarAICollisionObstacle : public Component {
public:
    /// Empty for what does not move.
    const Ref<RigidBody>& GetRigidbody() const { return _rb; }
    Vec3 GetVelocity() const;

private:
    void OnStart() override;

    Ref<RigidBody> _rb;
};

/// The rays with which a car's computer driver looks for obstacles: four ahead, two forwards along the flanks and two
/// backwards along them.
class CarAICollisionSensor : public Component {
public:
    /// The layer of the obstacles.
    static constexpr std::string_view layerName = "AISensor";

    struct ObstacleHit {
        Ref<CarAICollisionObstacle> obstacle;
        RayHit hit;
        Ray fromRay;
    };

    struct Sensor {
        Ref<Node> transform;  ///< The car's, in whose space the next three are.
        Vec3 localPosition;
        Vec3 localDirection;
        Vec3 localScape;  ///< Where to steer when it sees something.
        float minLength = 0;
        float speedLengthFactor = 0;  ///< Further metres for each m/s.
        float weight = 0;
        float length = 0;
        std::vector<ObstacleHit> obstacles;

        Vec3 position() const { return transform->PointToWorld(localPosition); }
        Vec3 direction() const { return transform->DirectionToWorld(localDirection); }
        Vec3 scape() const { return transform->DirectionToWorld(localScape); }
    };

    std::vector<Sensor> sensors;

    /// Around the colliders of the car's body, in the car's space. A point where it has none.
    static Bounds MeasureBody(const CarPhysics& car);

    const Bounds& origCarBounds() const { return _origCarBounds; }
    void Initialize(CarPhysics& car);
    void UpdateSensors();

private:
    void OnStart() override;
    void OnFrame() override { UpdateSensors(); }

    void UpdateObstacles(Sensor& sensor, const Ray& ray, std::span<const RayHit> hits);
    /// As `collider.Get<CarAICollisionObstacle>()`.
    Ref<CarAICollisionObstacle> ObstacleOf(const Ref<Collider>& collider);

    Ref<CarPhysics> _car;
    Bounds _origCarBounds;
    RayFilter _filter;
    /// Of the sensors, in their order, as last cast.
    std::vector<Ray> _rays;
    std::vector<float> _lengths;
    std::vector<std::vector<RayHit>> _hits;
    /// The obstacles of colliders that the rays met before. A component that is added comes after those there, so one
    /// that is still there is still the first of its class.
    struct KnownObstacle {
        Ref<Collider> collider;
        Ref<CarAICollisionObstacle> obstacle;
    };
    std::vector<KnownObstacle> _known;
};

}  // namespace vantrel
