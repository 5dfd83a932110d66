/*
 * Registers three small components that remove or hide a node, and shrinks one of them frame by
 * frame before destroying its node.
 */
#include "game/driving/props/Debris.h"

namespace vantrel {

REGISTER_TYPE(DestroyOnBecameInvisible);
REGISTER_TYPE(HideOnBecameInvisible);
REGISTER_TYPE(ScaleDownAndDestroy);

Routine ScaleDownAndDestroy::ScaleDown() {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        GetNode().SetLocalScale(Vec3(InverseLerp(duration, 0, elapsed)));
        co_await NextFrame();
    }
    GetNode().Destroy();
}

}  // namespace vantrel
