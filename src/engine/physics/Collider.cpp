/*
 * Keeps a component's entry in the `PhysicsWorld` in step with its node. Enabling stores the entry
 * in `_placed`, disabling gives it up, and changes in between are reported through `MarkChanged`,
 * which does nothing without an entry. The shape is built on demand by `CurrentShape`, so bounds
 * and rays work without an entry too.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/shapes/CollisionShape.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace vantrel {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("isTrigger", _isTrigger);
    fields("material", material);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    MarkChanged();
}

Ref<RigidBody> Collider::AttachedBody() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        // A disabled body is passed over, and the search goes on to the nodes above.
        if (const Ref<RigidBody> body = node->Get<RigidBody>(); body && body->IsEnabled()) return body;
    }
    return nullptr;
}

const std::shared_ptr<SurfaceMaterial>& Collider::MaterialAt(Vec3) const {
    return material;
}

Bounds Collider::WorldBounds() {
    const CollisionShape* shape = CurrentShape().get();
    // The pose carries no scale, because the shape was built with it.
    return shape ? NodePose() * shape->LocalBounds() : Bounds();
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const CollisionShape* shape = CurrentShape().get();
    std::optional<RayHit> hit = shape ? shape->Raycast(NodePose(), ray, maxDistance) : std::nullopt;
    if (hit) hit->collider = this;
    return hit;
}

void Collider::MarkShapeChanged() {
    // Forgetting the scale is what forces the rebuild, at the next call of `CurrentShape`.
    _shapeScale.reset();
    MarkChanged();
}

void Collider::OnEnable() {
    _placed = PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    // `_placed` is already null while `Remove` runs, and the entry itself lives until the call has
    // returned.
    if (_placed) PhysicsWorld::Current().Remove(*std::exchange(_placed, nullptr));
}

void Collider::OnMoved() {
    MarkChanged();
}

void Collider::OnParentChanged() {
    MarkChanged();
}

void Collider::OnLayerChanged() {
    MarkChanged();
}

void Collider::MarkChanged() {
    if (_placed) PhysicsWorld::Current().NoteChanged(*_placed);
}

Pose Collider::NodePose() const {
    return {GetNode().Position(), GetNode().Rotation()};
}

const std::shared_ptr<const CollisionShape>& Collider::CurrentShape() {
    // The scale is read from a matrix, so turning the node disturbs its last digits.
    const Vec3 scale = GetNode().WorldScale();
    // The comparison is with the scale of the last build, not of the last call, so slow growth
    // still adds up to a rebuild. A null shape is remembered as well, and not built again until
    // the scale or the settings change.
    if (!_shapeScale || Distance(scale, *_shapeScale) > 0.0001f * Length(scale)) {
        _shape = BuildShape(scale);
        _shapeScale = scale;
    }
    return _shape;
}

}  // namespace vantrel
