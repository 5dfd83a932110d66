/*
 * Dresses a map icon from a minimap entity and hides it until it is discovered; a second component
 * restarts an effect by switching its node.
 */
#include "game/world/map/UIMapItem.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/ImageBox.h"
#include "game/common/widgets/UIStar.h"
#include "kit/minimap/MiniMapEntity.h"

namespace vantrel {

REGISTER_TYPE(UIMapItem);
REGISTER_TYPE(UIMapPlayerIconTween);

void UIMapItem::Describe(Fields& fields) {
    fields("image", image, Required);
    fields("disc", disc, Required);
    fields("stars", stars, Required);
    fields("canvasGroup", canvasGroup, Required);
    fields("discoverAnimation", discoverAnimation, Required);
}

void UIMapItem::Show(const MiniMapEntity& entity) {
    image->sprite = entity.icon;
    disc->color = entity.color;
    // A negative count means that there is no star row at all, while 0 still shows it.
    stars->GetNode().SetActive(entity.stars >= 0);
    if (entity.stars >= 0) stars->SetStar(entity.stars, 3, false);
}

void UIMapItem::SetReadyForDiscover() {
    // The node stays active, so the map can still fly to it.
    canvasGroup->alpha = 0;
}

void UIMapPlayerIconTween::Describe(Fields& fields) {
    fields("target", target, Required);
    fields("interval", interval);
}

Routine UIMapPlayerIconTween::Repeat() {
    for (;;) {
        co_await RealSeconds(interval);
        // Going off first makes the activation a real change.
        target->SetActive(false);
        target->SetActive(true);
    }
}

}  // namespace vantrel
