#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/physics/shapes/Convex.h"

namespace vantrel {

/// The geometry of a collider, in its node's space and at its node's scale.
class CollisionShape {
public:
    using PieceVisitor = std::function<void(const Convex&)>;

    virtual ~CollisionShape() = default;

    const Bounds& LocalBounds() const { return _bounds; }
    /// The pieces that can be moved against those of another shape. A surface of triangles has none.
    virtual std::span<const Convex> SolidPieces() const { return {}; }
    /// The pieces or triangles that may overlap the region. Each is valid only during the call.
    virtual void VisitPieces(const Bounds& region, const PieceVisitor& visit) const = 0;

    /// The ray and the hit are in the world, where the shape has `pose`.
    std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float maxDistance) const;

protected:
    /// Makes `nearest` the ray's hit on the triangle if that is nearer than `maxDistance` and than what it holds.
    static void RaycastTriangle(const Ray& ray, float maxDistance, Vec3 a, Vec3 b, Vec3 c,
                                std::optional<RayHit>& nearest);

    Bounds _bounds;

private:
    /// The ray starts and ends near the bounds.
    virtual std::optional<RayHit> RaycastLocal(const Ray& ray, float maxDistance) const = 0;
};

}  // namespace vantrel
