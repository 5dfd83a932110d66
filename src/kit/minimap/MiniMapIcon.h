#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class ClipPlayer;
class FadeGroup;
class ImageBox;
class MiniMapEntity;

/// The icon of one entity. Its `ClipPlayer`, if it has one, is its animator.
class MiniMapIcon : public Component {
public:
    Ref<ImageBox> image;     ///< Takes the entity's colour, and without a `glyph` its icon too.
    Ref<ImageBox> glyph;     ///< Lies on the image.
    Ref<FadeGroup> details;  ///< What lies on the image, and fades with it.
    Ref<Node> starsRoot;
    std::vector<Ref<Node>> litStars;
    int depth = 0;  ///< Icons with higher ones cover the others.

    void Describe(Fields& fields) override;

    void Show(const MiniMapEntity& entity);
    /// On top of the image's own alpha.
    void SetOpacity(float opacity);
    Ref<ClipPlayer> GetAnimator() const;
};

}  // namespace vantrel
