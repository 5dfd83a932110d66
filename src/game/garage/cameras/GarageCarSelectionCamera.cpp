/*
 * Flies the node to the pose of `selectionCamera`, then drifts to random points close around it
 * until the routine is stopped.
 */
#include "game/garage/cameras/GarageCarSelectionCamera.h"

#include "engine/math/Random.h"
#include "game/garage/cameras/BlendPose.h"

namespace vantrel {

namespace {

constexpr float ARRIVAL_DURATION = 0.5f, DRIFT_DURATION = 3;  ///< Seconds.
constexpr float DRIFT_DISTANCE = 0.1f;                        ///< Metres.

}  // namespace

REGISTER_TYPE(GarageCarSelectionCamera);

Routine GarageCarSelectionCamera::Hover() {
    // Read once, and each drift is offset from it rather than from the last point, so the drifts
    // don't add up.
    const Vec3 origin = selectionCamera->Position();
    const Quat rotation = selectionCamera->Rotation();
    co_await BlendPose(GetNode(), origin, rotation, ARRIVAL_DURATION);
    for (Random random;;) {
        co_await NextFrame();
        co_await BlendPose(GetNode(), origin + random.Direction() * DRIFT_DISTANCE, rotation, DRIFT_DURATION);
    }
}

}  // namespace vantrel
