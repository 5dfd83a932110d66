#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/physics/shapes/Convex.h"
#include "engine/physics/shapes/KeptBox.h"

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
    /// The same, keeping in `nearby` what lies near the ray for the next cast. The hit is the same as without it.
    std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float maxDistance, NearbyParts& nearby) const;

protected:
    /// Makes `nearest` the ray's hit on the triangle if that is nearer than `maxDistance` and than what it holds.
    static void RaycastTriangle(const Ray& ray, float maxDistance, Vec3 a, Vec3 b, Vec3 c,
                                std::optional<RayHit>& nearest);

    Bounds _bounds;

private:
    /// The ray starts and ends near the bounds.
    virtual std::optional<RayHit> RaycastLocal(const Ray& ray, float maxDistance) const = 0;
    /// Shapes that are quicker to search near where the ray was before override this.
    virtual std::optional<RayHit> RaycastLocalNear(const Ray& ray, float maxDistance, NearbyParts&) const {
        return RaycastLocal(ray, maxDistance);
    }

    template <class Cast>
    std::optional<RayHit> RaycastWith(const Pose& pose, const Ray& ray, float maxDistance, Cast cast) const;
};

}  // namespace vantrel
