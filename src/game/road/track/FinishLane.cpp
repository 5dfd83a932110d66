/*
 * Sizes a finish line's trigger and pattern, and raises an event when a collider belonging to a
 * car enters.
 */
#include "game/road/track/FinishLane.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

/// Metres. A car that jumps the line has finished too.
constexpr float TRIGGER_HEIGHT = 20;

}  // namespace

REGISTER_TYPE(FinishLane);

void FinishLane::Describe(Fields& fields) {
    fields("mr", mr, Required);
    fields("coll", coll, Required);
    fields("audioSource", audioSource);
}

void FinishLane::OnStart() {
    // The collider's size is in the node's own units, so world metres are divided by the scale. At
    // a world scale of 4 the box is 5 units high with its centre at 2.5, which reaches from the
    // node up to 20 m.
    const float height = TRIGGER_HEIGHT / coll->GetNode().WorldScale().y;
    coll->SetSize({coll->Size().x, height, coll->Size().z});
    coll->SetCenter(UP * (height / 2));
    UpdateMaterial();
}

void FinishLane::SetSize(float width, float height) {
    GetNode().SetLocalScale({width, height, 1});
    UpdateMaterial();
}

void FinishLane::UpdateMaterial() {
    const Vec3 scale = GetNode().LocalScale();
    // One repeat per unit of scale: a 12 by 3 line shows 12 by 3 tiles, so the pattern is not
    // stretched. Call this after any change of scale.
    mr->overrides.Set(Material::MAIN_TILING, Vec4(scale.x, scale.y, 0, 0));
}

Plane FinishLane::GetPlaneXY() const {
    return Plane::Through(GetNode().Position(), GetNode().Forward());
}

void FinishLane::OnTriggerEnter(Collider& other) {
    if (const auto car = other.GetNode().InParents<CarPhysics>()) onCarCrossedFinishLane(*this, *car);
}

}  // namespace vantrel
