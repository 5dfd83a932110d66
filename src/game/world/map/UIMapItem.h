#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class FadeGroup;
class ImageBox;
class MiniMapEntity;
class UIStarArray;

/// A mission or a side mission on the world map.
class UIMapItem : public Component {
public:
    Ref<ImageBox> image;
    Ref<ImageBox> disc;  ///< Behind the image, in the entity's colour.
    Ref<UIStarArray> stars;
    Ref<FadeGroup> canvasGroup;
    Ref<Node> discoverAnimation;  ///< It has to raise the group's alpha again.

    void Describe(Fields& fields) override;

    /// Looks as that does on the minimap.
    void Show(const MiniMapEntity& entity);
    void SetReadyForDiscover();
    void Discover() { discoverAnimation->SetActive(true); }

private:
    void OnDisable() override { discoverAnimation->SetActive(false); }
};

/// Restarts the animation of the player's icon now and then.
class UIMapPlayerIconTween : public Component {
public:
    Ref<Node> target;
    float interval = 4;  ///< Real seconds.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Start(Repeat()); }
    void OnDisable() override { StopRoutines(); }
    Routine Repeat();
};

}  // namespace vantrel
