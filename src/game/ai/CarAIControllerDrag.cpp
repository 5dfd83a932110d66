/*
 * Writes `_resultTarget` directly in each physics step, without route, sensor or blending, and the
 * base class drives by it. Mission events supply the rest: the start draws the distance at which
 * nitro is allowed, and the finish switches to coasting for good.
 */
#include "game/ai/CarAIControllerDrag.h"

#include "engine/math/Random.h"
#include "game/common/geometry/LineUtil.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

/// Metres from the end. Any nearer, and aiming at it would swerve the car.
constexpr float COASTING_DISTANCE = 5;

}  // namespace

REGISTER_TYPE(CarAIControllerDrag);

Vec3 CarAIControllerDrag::DragLine::GetNearestLinePoint(Vec3 position) const {
    const Vec2 from = GroundPlane(fromPosition), to = GroundPlane(toPosition);
    const Vec2 nearest = LineUtil::GetNearestLinePoint(from, to, GroundPlane(position));
    // The nearest point is found in two dimensions; its height follows from its share of the
    // line's length.
    return {nearest.x, Lerp(fromPosition.y, toPosition.y, InverseLerp(0, Distance(from, to), Distance(from, nearest))),
            nearest.y};
}

void CarAIControllerDrag::OnEnable() {
    // On a 400 m line nitro comes on with between 200 and 396 m left. Until the start the distance
    // is 0, which allows none.
    Listen(MissionManager::onMissionStarted,
           [this] { _enableNitroOnDistance = Random::Shared().Between(0.5f, 0.99f) * DistanceToEnd(); });
    Listen(MissionManager::onMissionCarCrossedFinishLane,
           [this](CarPhysics& car, FinishLane&) { _crossedFinishLane |= _car == &car; });
}

float CarAIControllerDrag::DistanceToEnd() const {
    return Distance(_car->GetNode().Position(), dragLine.toPosition);
}

void CarAIControllerDrag::UpdateResultTarget() {
    const Node& carNode = _car->GetNode();
    if (IsCarOverturned())
        _car->Reset(dragLine.GetNearestLinePoint(carNode.Position()) + UP * CarPhysics::ResetHeight,
                    dragLine.GetForward());

    const float distance = DistanceToEnd();
    if (distance < COASTING_DISTANCE || _crossedFinishLane) {
        // No gas and no brake, along the line instead of towards its end.
        _resultTarget = {dragLine.GetForward(), 0, 1};
    } else {
        _resultTarget = {Normalize(dragLine.toPosition - carNode.Position()), 1, 1, distance < _enableNitroOnDistance};
    }
}

}  // namespace vantrel
