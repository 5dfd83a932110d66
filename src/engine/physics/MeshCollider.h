#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace vantrel {

class Mesh;

/// The triangles of a mesh, or the hull around them. Triangles do not collide with triangles, so a body needs hulls.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    /// Set it again after changing the mesh.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void SetConvex(bool isConvex);

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const override;

    std::shared_ptr<Mesh> _mesh;
    bool _isConvex = false;
};

}  // namespace vantrel
