/*
 * Shows a target on the mini map while it is enabled, and announces the first car to reach it
 * before switching its node off.
 */
#include "game/road/track/NavigatorTargetEntity.h"

#include "engine/audio/Sound.h"
#include "engine/physics/Collider.h"
#include "game/driving/CarPhysics.h"
#include "kit/minimap/MiniMapEntity.h"

namespace vantrel {

REGISTER_TYPE(NavigatorTargetEntity);

void NavigatorTargetEntity::Describe(Fields& fields) {
    fields("miniMapItem", miniMapItem, Required);
    fields("audioClip", audioClip);
}

void NavigatorTargetEntity::OnEnable() {
    miniMapItem->SetShown(true);
}

void NavigatorTargetEntity::OnDisable() {
    // The map item may already be gone here, unlike in `OnEnable`, which relies on it.
    if (miniMapItem) miniMapItem->SetShown(false);
}

void NavigatorTargetEntity::OnTriggerEnter(Collider& other) {
    const auto car = other.GetNode().InParents<CarPhysics>();
    if (!car) return;
    onCarCrossedNavigatorTargetEntity(*car, *this);
    // Comes after the event, so listeners still see an active target. It also leads to
    // `OnDisable`, which takes the target off the map.
    GetNode().SetActive(false);
}

}  // namespace vantrel
