#pragma once

#include <memory>

#include "engine/anim/Tween.h"

namespace vantrel {

class Graphic;
class Sound;

/// The touches that the three skill widgets share.
namespace SkillDisplayEffects {

/// Seconds in which something falls away or fades out.
inline constexpr float EXIT_DURATION = 0.8f;

void PrepareFlash(Graphic& flash);
/// Lights it up and lets it die away.
Tween Flash(Graphic& flash, float alpha, float seconds);
/// Blows the node up and lets it shrink back.
Tween Pop(Node& node, float scale, float seconds);
/// Tosses the node up and lets it fall by `distance`, to the left (-1) or the right (1). The tween is `target`'s.
Tween ThrowOff(Observable& target, Node& node, float side, float distance);
void Play(const std::shared_ptr<Sound>& sound);

}  // namespace SkillDisplayEffects

}  // namespace vantrel
