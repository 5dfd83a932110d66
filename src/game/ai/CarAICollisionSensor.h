#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Marks a collider as something that computer drivers see.
class CarAICollisionObstacle : public Component {
public:
    /// Empty for what does not move.
    const Ref<RigidBody>& GetRigidbody() const { return _rb; }

private:
    void OnStart() override;

    Ref<RigidBody> _rb;
};

/// The rays with which a car's computer driver looks for obstacles.
class CarAICollisionSensor : public Component {
public:
    struct ObstacleHit {
        Ref<CarAICollisionObstacle> obstacle;
        RayHit hit;
        Ray fromRay;
    };

    struct Sensor {
        std::vector<ObstacleHit> obstacles;
    };

    std::vector<Sensor> sensors;
};

}  // namespace vantrel
