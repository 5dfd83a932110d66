#include "game/ai/CarAICollisionSensor.h"

#include "engine/physics/RigidBody.h"

namespace vantrel {

REGISTER_TYPE(CarAICollisionObstacle);
REGISTER_TYPE(CarAICollisionSensor);

void CarAICollisionObstacle::OnStart() {
    _rb = GetNode().InParents<RigidBody>();
}

}  // namespace vantrel
