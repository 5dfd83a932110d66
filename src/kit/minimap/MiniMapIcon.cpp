/*
 * Dresses an icon in its entity's colour, sprite and stars, which the minimap asks for on each
 * frame that has the icon in view.
 */
#include "kit/minimap/MiniMapIcon.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ImageBox.h"
#include "kit/minimap/MiniMapEntity.h"

namespace vantrel {

REGISTER_TYPE(MiniMapIcon);

void MiniMapIcon::Describe(Fields& fields) {
    fields("image", image, Required);
    fields("glyph", glyph);
    fields("details", details);
    fields("starsRoot", starsRoot);
    fields("litStars", litStars);
    fields("depth", depth);
}

void MiniMapIcon::Show(const MiniMapEntity& entity) {
    // The image keeps its own alpha, which the details then take over.
    image->color = {entity.color.r, entity.color.g, entity.color.b, image->color.a};
    if (entity.icon) (glyph ? glyph : image)->sprite = entity.icon;
    if (details) details->alpha = image->color.a;
    if (starsRoot) starsRoot->SetActive(entity.stars >= 0);
    // With 2 stars, indices 0 and 1 are lit; with -1 none are.
    for (int i = 0; i < std::ssize(litStars); ++i) litStars[i]->SetActive(i < entity.stars);
}

void MiniMapIcon::SetOpacity(float opacity) {
    GetNode().GetOrAdd<FadeGroup>().alpha = opacity;
}

Ref<ClipPlayer> MiniMapIcon::GetAnimator() const {
    return Get<ClipPlayer>();
}

}  // namespace vantrel
