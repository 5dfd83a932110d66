#include "engine/physics/shapes/MeshShape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/shapes/BulletMath.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {
namespace {

template <class Function>
struct TriangleVisitor : btTriangleCallback {
    TriangleVisitor(Vec3 scaling, Function function) : scale(scaling), visit(function) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit(FromBullet(corners[0]) * scale, FromBullet(corners[1]) * scale, FromBullet(corners[2]) * scale);
    }

    Vec3 scale;
    Function visit;
};

std::vector<int> AllIndices(const Mesh& mesh) {
    std::vector<int> indices;
    for (const Mesh::Indices& part : mesh.parts) indices.insert(indices.end(), part.begin(), part.end());
    return indices;
}

Bounds Scaled(const Bounds& bounds, Vec3 scale) {
    return {glm::min(bounds.min * scale, bounds.max * scale), glm::max(bounds.min * scale, bounds.max * scale)};
}

}  // namespace

struct MeshShape::Triangles {
    explicit Triangles(const std::shared_ptr<Mesh>& source)
        : mesh(source),
          positions(source->positions),
          indices(AllIndices(*source)),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                static_cast<int>(positions.size()), &positions[0].x, sizeof(Vec3)),
          tree(&array, true) {}
    ~Triangles() {
        if (const auto entry = byMesh.find(mesh.get()); entry != byMesh.end() && entry->second.expired()) {
            byMesh.erase(entry);
        }
    }

    static inline std::unordered_map<const Mesh*, std::weak_ptr<Triangles>> byMesh;

    std::shared_ptr<Mesh> mesh;  ///< Keeps its address from being reused while it is a key.
    std::vector<Vec3> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    btBvhTriangleMeshShape tree;
};

MeshShape::MeshShape(const std::shared_ptr<Mesh>& mesh, Vec3 scale) : _scale(scale) {
    std::weak_ptr<Triangles>& shared = Triangles::byMesh[mesh.get()];
    _triangles = shared.lock();
    if (!_triangles) shared = _triangles = std::make_shared<Triangles>(mesh);
    _bounds =
        Scaled({FromBullet(_triangles->tree.getLocalAabbMin()), FromBullet(_triangles->tree.getLocalAabbMax())}, scale);
}

void MeshShape::Forget(const std::shared_ptr<Mesh>& mesh) {
    Triangles::byMesh.erase(mesh.get());
}

void MeshShape::VisitPieces(const Bounds& region, const PieceVisitor& visit) const {
    Convex triangle;
    TriangleVisitor visitor(_scale, [&](Vec3 a, Vec3 b, Vec3 c) {
        triangle.SetTriangle(a, b, c, true);
        if (triangle.bounds.Overlaps(region) && triangle.faces[0].normal != Vec3()) visit(triangle);
    });
    const Bounds unscaled = Scaled(region, 1.f / _scale);
    _triangles->tree.processAllTriangles(&visitor, ToBullet(unscaled.min), ToBullet(unscaled.max));
}

std::optional<RayHit> MeshShape::RaycastLocal(const Ray& ray, float maxDistance) const {
    std::optional<RayHit> nearest;
    if (maxDistance <= 0) return nearest;
    TriangleVisitor visitor(_scale,
                            [&](Vec3 a, Vec3 b, Vec3 c) { RaycastTriangle(ray, maxDistance, a, b, c, nearest); });
    _triangles->tree.performRaycast(&visitor, ToBullet(ray.origin / _scale), ToBullet(ray.At(maxDistance) / _scale));
    return nearest;
}

}  // namespace vantrel
