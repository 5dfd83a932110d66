/*
 * Hears the crashes of every prop through one shared event and passes on the first that concerns
 * the prop on its own node.
 */
#include "game/missions/scenery/MissionPenaltyCollider.h"

#include "game/driving/props/CarColliderHybrid.h"

namespace vantrel {

REGISTER_TYPE(MissionPenaltyCollider);

void MissionPenaltyCollider::OnEnable() {
    Listen(CarColliderHybrid::onCrashed, &MissionPenaltyCollider::OnCrashed);
}

void MissionPenaltyCollider::OnCrashed(CarPhysics& car, CarColliderHybrid& prop) {
    if (_used || &prop.GetNode() != &GetNode()) return;
    // Marked before the event goes out, so a crash raised by a listener cannot charge twice.
    _used = true;
    onPenalty(car, *this);
}

}  // namespace vantrel
