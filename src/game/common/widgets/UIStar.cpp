/*
 * Shows single stars as on or off and builds rows of them. A row destroys and remakes its children
 * at each call; an animated one begins with all stars off, and a routine then gives each star to
 * be lit its own delayed change.
 */
#include "game/common/widgets/UIStar.h"

#include "engine/anim/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Sprite.h"
#include "game/common/TransformParams.h"

namespace vantrel {

REGISTER_TYPE(UIStar);
REGISTER_TYPE(UIStarArray);

void UIStar::Describe(Fields& fields) {
    fields("image", image, Required);
    fields("spriteOn", spriteOn, Required);
    fields("spriteOff", spriteOff, Required);
    fields("audioSource", audioSource);
}

void UIStar::SetValue(bool on) {
    image->sprite = on ? spriteOn : spriteOff;
}

void UIStar::SetValueWithAnimation(bool on, float delay, bool playSound) {
    const auto change = [this, on, playSound] {
        SetValue(on);
        if (playSound && audioSource) audioSource->SetEnabled(true);
        // Jumps to one and a half times the size, from which the next tween shrinks it back within
        // 0.3 seconds.
        GetNode().SetLocalScale(Vec3(1.5f));
    };
    Tween::Series(*this).Pause(delay).Then(change).Then(Tween::Scale(GetNode(), Vec3(1), 0.3f));
}

void UIStar::EnableBlinking(bool enable) {
    // Asking twice for the same state does nothing, or a second endless fade would join the first.
    if (std::exchange(_blinking, enable) == enable) return;
    if (enable) {
        Tween::Series(*image).Then(Tween::Fade(*image, 0.25f, 0.5f)).Then(Tween::Fade(*image, 1, 0.5f)).Repeat();
    } else {
        Tween::FinishAll(*image);
        // Comes after the tweens are finished, so that no fade is left to write over it.
        image->color = Color::WHITE;
    }
}

void UIStarArray::Describe(Fields& fields) {
    fields("prefab", prefab, Required);
}

void UIStarArray::SetStar(int numStarsOn, int numTotalStars, bool animate) {
    // An earlier routine would otherwise go on to light stars in the new row.
    StopRoutines();
    DestroyChildren(GetNode());
    for (int i = 0; i < numTotalStars; ++i)
        Instantiate(prefab, GetNode()).Get<UIStar>()->SetValue(!animate && i < numStarsOn);
    if (animate) Start(SetValueWithAnimationCoroutine(numStarsOn));
}

Routine UIStarArray::SetValueWithAnimationCoroutine(int numStarsOn) {
    co_await NextFrame();
    // The stars start together with delays of 0.5, 0.7, 0.9 seconds and so on. A count above the
    // number of children is cut to it.
    for (int i = 0; i < std::min(numStarsOn, GetNode().ChildCount()); ++i) {
        GetNode().Child(i).Get<UIStar>()->SetValueWithAnimation(true, 0.5f + 0.2f * static_cast<float>(i), true);
    }
}

}  // namespace vantrel
