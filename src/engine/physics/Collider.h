#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Pose.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Component.h"

namespace vantrel {

class CollisionShape;
struct PlacedCollider;

/// A shape in the physical world. It belongs to the nearest `RigidBody` on its node or above; without one it is fixed
/// scenery, which may still be moved now and then.
class Collider : public Component {
public:
    std::shared_ptr<SurfaceMaterial> material;

    Collider();
    ~Collider() override;

    /// A trigger stops nothing and reports what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Empty for fixed scenery.
    Ref<RigidBody> AttachedBody() const;
    /// Null where it has none.
    virtual const std::shared_ptr<SurfaceMaterial>& MaterialAt(Vec3 point) const;

    /// These two use the node's present transform, and work on a disabled collider too.
    Bounds WorldBounds();
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Physics::ANY_DISTANCE);

    void Describe(Fields& fields) override;

protected:
    /// For the setters of whatever `BuildShape` reads.
    void MarkShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    /// In the node's space, with `scale` applied. Null when there is nothing to collide with.
    virtual std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const = 0;
    /// A ghost enters triggers, but is hit by nothing, rays included.
    virtual bool IsGhost() const { return false; }

    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    void MarkChanged();
    Pose NodePose() const;
    const std::shared_ptr<const CollisionShape>& CurrentShape();

    bool _isTrigger = false;
    std::shared_ptr<const CollisionShape> _shape;
    std::optional<Vec3> _shapeScale;
    std::unique_ptr<PlacedCollider> _placed;
};

}  // namespace vantrel
