/*
 * Gives a collider its shape from a mesh, either as the triangles themselves or as the convex hull
 * of the points. Both setters mark the shape as changed, so it is built anew when next needed.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/shapes/ConvexShape.h"
#include "engine/physics/shapes/MeshShape.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {

REGISTER_TYPE(MeshCollider);

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", _mesh);
    fields("isConvex", _isConvex);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // Uses the member, as the parameter is empty after the move.
    MeshShape::Forget(_mesh);
    MarkShapeChanged();
}

void MeshCollider::SetConvex(bool isConvex) {
    _isConvex = isConvex;
    MarkShapeChanged();
}

std::unique_ptr<CollisionShape> MeshCollider::BuildShape(Vec3 scale) const {
    // A zero scale on any one axis makes the product zero, and so leaves no shape.
    if (!_mesh || _mesh->TriangleCount() == 0 || scale.x * scale.y * scale.z == 0) return nullptr;
    if (!_isConvex) return std::make_unique<MeshShape>(_mesh, scale);

    // A copy, since the mesh is shared and scaling must not alter it for others.
    std::vector<Vec3> points = _mesh->positions;
    for (Vec3& point : points) point *= scale;
    return std::make_unique<ConvexShape>(Convex::Hull(points));
}

}  // namespace vantrel
