#pragma once

#include <memory>

#include "engine/physics/shapes/CollisionShape.h"

namespace vantrel {

class Mesh;

/// The triangles of a mesh, solid from both sides. All shapes of one mesh share one search tree.
class MeshShape : public CollisionShape {
public:
    MeshShape(const std::shared_ptr<Mesh>& mesh, Vec3 scale);

    /// Later shapes of this mesh read its triangles again.
    static void Forget(const std::shared_ptr<Mesh>& mesh);

    void VisitPieces(const Bounds& region, const PieceVisitor& visit) const override;

private:
    class RayTree;
    struct Triangles;

    std::optional<RayHit> RaycastLocal(const Ray& ray, float maxDistance) const override;
    std::optional<RayHit> RaycastLocalNear(const Ray& ray, float maxDistance, NearbyParts& nearby) const override;
    std::optional<RayHit> RaycastLocal(const Ray& ray, float maxDistance, NearbyParts* nearby) const;

    std::shared_ptr<Triangles> _triangles;
    Vec3 _scale;
};

}  // namespace vantrel
