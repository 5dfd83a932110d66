/*
 * Keeps a patch of shade on the ground under a car part. `SetSize` scales the patch and gives it a
 * resting pose. From then on, `LieOnGround` runs before each draw while the component is enabled,
 * casts a ray down, and moves, tilts, fades or hides the patch by what it hits.
 */
#include "game/car/model/parts/CarModelGroundShadow.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

namespace vantrel {

REGISTER_TYPE(CarModelGroundShadow);

namespace {

/// Metres. Clears road markings and small bumps.
constexpr float LIFT = 0.015f;
/// Metres above the resting level from which the ground is looked for, since springs compress.
constexpr float HEADROOM = 0.3f;
/// Metres. From further away the patch is too flat to be seen, and not worth a ray.
constexpr float SIGHT_DISTANCE = 70;

}  // namespace

void CarModelGroundShadow::Describe(Fields& fields) {
    fields("shadowRenderer", shadowRenderer, Required);
    fields("groundLevel", groundLevel);
    fields("fadeDistance", fadeDistance);
    fields("groundLayers", groundLayers);
}

void CarModelGroundShadow::SetSize(Vec3 size) {
    // The scale has to come first, because `LieAtRest` works out the resting height from the
    // patch's y scale.
    shadowRenderer->GetNode().SetLocalScale(size);
    LieAtRest();
}

void CarModelGroundShadow::OnStart() {
    GetNode().SetLayerWithChildren(Layers::Index("GroundShadow"));
    _body = GetNode().InParents<RigidBody>();
}

void CarModelGroundShadow::OnEnable() {
    Listen(Rendering::onBeforeDraw, &CarModelGroundShadow::LieOnGround);
}

void CarModelGroundShadow::LieOnGround() {
    // With no rigid body among its parents, the patch stays in the pose that `SetSize` gave it.
    if (!_body) return;

    const Node& node = GetNode();
    const Ref<Camera> camera = Camera::Main();
    // The renderer is switched on again below, once the camera is near and the ray finds ground.
    if (camera && Distance(camera->GetNode().Position(), node.Position()) > SIGHT_DISTANCE)
        return shadowRenderer->SetEnabled(false);

    // The ray starts `HEADROOM` above the resting level, so ground at rest is hit at a distance of
    // 0.3. Full shade up to that distance therefore covers compressed springs too.
    const Ray down{node.PointToWorld(UP * (RestHeight() + HEADROOM)), -node.Up()};
    const std::optional<RayHit> ground = Physics::Raycast(down, HEADROOM + fadeDistance, {groundLayers});
    shadowRenderer->SetEnabled(ground.has_value());
    if (!ground) return;

    // Projecting the heading onto the ground lays the patch flat on a slope while it still points
    // the way the car does.
    const Quat lying = LookRotation(ProjectOnPlane(node.Forward(), ground->normal), ground->normal);
    shadowRenderer->GetNode().SetPose(ground->point + ground->normal * LIFT, lying);
    // With a `fadeDistance` of 0.8 the shade is full up to 0.3, half at 0.7 and gone at 1.1. The
    // ray ends there as well, so the patch is already clear when it is hidden.
    shadowRenderer->tint.a = 1 - SmoothStep(HEADROOM, HEADROOM + fadeDistance, ground->distance);
}

void CarModelGroundShadow::LieAtRest() {
    shadowRenderer->GetNode().SetLocalPosition(UP * (RestHeight() + LIFT));
}

float CarModelGroundShadow::RestHeight() const {
    // The y scale holds the height of the box, so a level of 0.5 with a box 1.2 m high gives 0.6
    // m.
    return groundLevel * shadowRenderer->GetNode().LocalScale().y;
}

}  // namespace vantrel
