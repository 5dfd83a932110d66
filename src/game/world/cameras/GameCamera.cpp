#include "game/world/cameras/GameCamera.h"

#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(GameCamera);

void GameCamera::OnCreate() {
    BecomeInstance(instance, *this);
}

void GameCamera::ShakeOnCollision(float intensity) {
    _shake.Stop();
    _shake = Start(Shake(Saturate(intensity)));
}

Routine GameCamera::Shake(float intensity) {
    const float duration = 0.1f + 0.2f * intensity;
    const float seed = Random::Shared().Between(0, 100);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float along = seed + 15 * elapsed;
        const Vec3 offset(Noise::At(Vec2(along, 0)), Noise::At(Vec2(0, along)), 0);
        GetNode().SetLocalPosition(offset * (0.2f * intensity * (1 - elapsed / duration)));
        co_await NextFrame();
    }
    GetNode().SetLocalPosition({});
}

}  // namespace vantrel
