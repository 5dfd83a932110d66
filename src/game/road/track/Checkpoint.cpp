/*
 * Fits a checkpoint's posts, trigger box and quad to a road and reports the cars that enter it.
 * SetWidth spreads the parts locally, and SetCheckpointOnRoads then drops the posts onto the road
 * and turns the quad to match.
 */
#include "game/road/track/Checkpoint.h"

#include "engine/audio/Sound.h"
#include "engine/physics/PrimitiveColliders.h"
#include "game/driving/CarPhysics.h"
#include "kit/minimap/MiniMapEntity.h"

namespace vantrel {
namespace {

std::optional<RayHit> FindLowestRoad(Vec3 position) {
    const std::vector<RayHit> hits = Physics::RaycastAll({position + UP * 100.f, -UP}, 1000, {LayerSet::Of({"Road"})});
    // Takes the last hit, so it relies on the hits being ordered from the top down.
    if (hits.empty()) return std::nullopt;
    return hits.back();
}

Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}

}  // namespace

REGISTER_TYPE(Checkpoint);

void Checkpoint::Describe(Fields& fields) {
    fields("leftCheckpoint", leftCheckpoint, Required);
    fields("rightCheckpoint", rightCheckpoint, Required);
    fields("visualQuad", visualQuad, Required);
    fields("audioClip", audioClip);
    fields("boxCollider", boxCollider, Required);
    fields("miniMapItem", miniMapItem, Required);
}

// The posts stand half the width to either side, at -5 and 5 for 10. Their height is not looked up
// again.
void Checkpoint::SetWidth(float width) {
    leftCheckpoint->SetLocalPosition(WithX(leftCheckpoint->LocalPosition(), -width / 2));
    rightCheckpoint->SetLocalPosition(WithX(rightCheckpoint->LocalPosition(), width / 2));
    boxCollider->SetSize(WithX(boxCollider->Size(), width));
    visualQuad->SetLocalScale({width, visualQuad->LocalScale().y, 1});
}

void Checkpoint::SetCheckpointOnRoads() {
    for (const Ref<Node>& post : {leftCheckpoint, rightCheckpoint}) {
        if (const auto road = FindLowestRoad(post->Position())) post->SetPosition(road->point);
    }
    // Read only after both posts have moved, since the middle and the tilt depend on where they
    // now stand.
    const Vec3 left = leftCheckpoint->Position(), right = rightCheckpoint->Position();
    const auto road = FindLowestRoad((left + right) / 2.f);
    const Vec3 normal = road ? road->normal : UP;
    // Posts apart along x on level ground make the quad look along (1, 0, 0) x (0, 1, 0) = (0, 0,
    // 1).
    visualQuad->SetRotation(LookRotation(Cross(Normalize(right - left), normal), normal));
}

void Checkpoint::EnableMiniMapItem(bool enable) {
    miniMapItem->SetShown(enable);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    // The collider may sit on a child of the car, so its parents are searched too; anything else
    // is ignored.
    if (const auto car = other.GetNode().InParents<CarPhysics>()) onCarCrossedCheckpoint(*car, *this);
}

}  // namespace vantrel
