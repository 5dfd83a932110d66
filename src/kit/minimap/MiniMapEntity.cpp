/*
 * Keeps the list of enabled entities that the minimap walks, and hides or destroys an entity's
 * icon along with it.
 */
#include "kit/minimap/MiniMapEntity.h"

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "kit/minimap/MiniMapIcon.h"

namespace vantrel {

REGISTER_TYPE(MiniMapEntity);

void MiniMapEntity::Describe(Fields& fields) {
    fields("icon", icon);
    fields("color", color);
    fields("stars", stars);
    fields("staysInView", staysInView);
    fields("iconPrefab", iconPrefab);
}

void MiniMapEntity::OnDisable() {
    std::erase(_enabled, Ref<MiniMapEntity>(this));
    // The map visits enabled entities only, so it would not hide this icon itself.
    if (iconInstance) iconInstance->GetNode().SetActive(false);
}

void MiniMapEntity::OnDestroy() {
    if (iconInstance) iconInstance->GetNode().Destroy();
}

}  // namespace vantrel
