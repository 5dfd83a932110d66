/*
 * Moves and turns a node a little each frame, measuring from the pose it had when the routine
 * began.
 */
#include "game/garage/cameras/BlendPose.h"

#include "engine/anim/Ease.h"

namespace vantrel {

Routine BlendPose(Ref<Node> node, Vec3 position, Quat rotation, float seconds) {
    const Vec3 oldPosition = node->Position();
    const Quat oldRotation = node->Rotation();
    for (float elapsed = 0;;) {
        elapsed = MoveTowards(elapsed, seconds, Time::Delta());
        // At the end the share is exactly 1, so the node lands on the target. With zero seconds
        // this also avoids dividing by zero, and the pose is set at once.
        const float share = elapsed < seconds ? ApplyEase(Ease::InOutQuad, elapsed / seconds) : 1;
        node->SetPose(Lerp(oldPosition, position, share), Slerp(oldRotation, rotation, share));
        if (elapsed >= seconds) break;
        co_await NextFrame();
    }
}

}  // namespace vantrel
