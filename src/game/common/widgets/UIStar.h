#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ImageBox;
class SoundSource;
class Sprite;
class Template;

class UIStar : public Component {
public:
    Ref<ImageBox> image;
    std::shared_ptr<Sprite> spriteOn, spriteOff;
    Ref<SoundSource> audioSource;  ///< Plays when it is enabled.

    void Describe(Fields& fields) override;

    void SetValue(bool on);
    /// After `delay` seconds it changes with a pop.
    void SetValueWithAnimation(bool on, float delay, bool playSound);
    void EnableBlinking(bool enable);

private:
    bool _blinking = false;
};

/// A row of stars, which are its children.
class UIStarArray : public Component {
public:
    std::shared_ptr<Template> prefab;  ///< A `UIStar`.

    void Describe(Fields& fields) override;

    /// Makes the row anew. With `animate` the stars light up one after another.
    void SetStar(int numStarsOn, int numTotalStars, bool animate);

private:
    Routine SetValueWithAnimationCoroutine(int numStarsOn);
};

}  // namespace vantrel
