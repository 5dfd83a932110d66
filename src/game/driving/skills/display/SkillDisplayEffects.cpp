/*
 * Starts the short tweens and plays the interface sounds of the skill widgets. The tweening
 * helpers hand back their tween, so a caller can still set its easing.
 */
#include "game/driving/skills/display/SkillDisplayEffects.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/Graphic.h"
#include "game/app/sound/AudioManager.h"

namespace vantrel::SkillDisplayEffects {

void PrepareFlash(Graphic& flash) {
    flash.GetNode().SetActive(true);
    flash.SetAlpha(0);
}

Tween Flash(Graphic& flash, float alpha, float seconds) {
    flash.SetAlpha(alpha);
    return Tween::Fade(flash, 0, seconds);
}

Tween Pop(Node& node, float scale, float seconds) {
    // Finishing the node's earlier tweens keeps them from pulling against the new scale.
    Tween::FinishAll(node);
    node.SetLocalScale(Vec3(scale));
    return Tween::Scale(node, Vec3(1), seconds);
}

// With side -1 and distance 100 the node lands 100 further left and 100 lower, turned by 35
// degrees.
Tween ThrowOff(Observable& target, Node& node, float side, float distance) {
    constexpr float TWIST = 35;
    const Vec3 landing = node.LocalPosition() + Vec3(side, -1, 0) * distance;
    return Tween::Series(target)
        .Then(Tween::Jump(node, landing, distance, EXIT_DURATION))
        .With(Tween::Rotate(node, {0, 0, -side * TWIST}, EXIT_DURATION));
}

void Play(const std::shared_ptr<Sound>& sound) {
    if (AudioManager::instance) AudioManager::instance->oneShotSourceUI->PlayOnce(sound);
}

}  // namespace vantrel::SkillDisplayEffects
