/*
 * Makes the meshes of flat and terrain-following water, and fits the boxes of deep and surface
 * water to the `WaterMesh` that they belong to. `WaterMeshDepth` passes solid colliders that enter
 * it to the listeners of `onWaterDepthHit`, who can then ask it for the nearest escape point. The
 * boxes are fitted once, in `OnStart`, so a later change of the water's size does not reach them.
 */
#include "game/world/water/WaterMesh.h"

#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Scenes.h"
#include "game/common/geometry/Triangle.h"

namespace vantrel {
namespace {

/// Metres above an escape point from which it is dropped.
constexpr float DROP_HEIGHT = 1000;

// Lays a box one metre thick over the whole water, with its middle `depth` below the surface. The
// water begins at a corner and not at its centre, so a size of 100 by 60 puts the middle at x 50
// and z 30. This counts on the box's node sharing the water's origin. When no `WaterMesh` is
// found, the box keeps the size it had.
void FitToWater(BoxCollider& box, const Node& node, float depth) {
    const Ref<WaterMesh> water = node.InParents<WaterMesh>();
    if (!water) return;
    box.SetSize({water->xSize, 1, water->zSize});
    box.SetCenter({water->xSize / 2, -depth, water->zSize / 2});
}

}  // namespace

REGISTER_TYPE(WaterMesh);
REGISTER_TYPE(WaterMeshDepth);
REGISTER_TYPE(WaterMeshSurface);
REGISTER_TYPE(WaterPlane);

void WaterMesh::Describe(Fields& fields) {
    fields("mesh", _mesh);
    fields("meshFilter", _meshFilter);
    fields("xVertices", xVertices);
    fields("zVertices", zVertices);
    fields("xSize", xSize);
    fields("zSize", zSize);
    fields("xVerticesForTextureBaking", xVerticesForTextureBaking);
    fields("zVerticesForTextureBaking", zVerticesForTextureBaking);
}

// Writes the chosen counts into `xVertices` and `zVertices`, where `CreateMesh` reads them. The
// finer grid for baking therefore stays in place until a call with false brings back the 2 by 2
// one.
void WaterMesh::RecreateMesh(bool recreateForBakingTexture) {
    if (!_meshFilter) _meshFilter = Get<MeshRenderer>();
    xVertices = recreateForBakingTexture ? xVerticesForTextureBaking : RENDERING_VERTICES;
    zVertices = recreateForBakingTexture ? zVerticesForTextureBaking : RENDERING_VERTICES;
    CreateMesh();
}

void WaterMesh::CreateMesh() {
    _mesh = MakeGrid({xSize, zSize}, {xVertices, zVertices});
    if (_meshFilter) _meshFilter->mesh = _mesh;
}

std::shared_ptr<Mesh> WaterMesh::MakeGrid(Vec2 size, Int2 vertices) {
    // A side with a single vertex would have no cells, and would divide by zero in the line for
    // `uv`.
    const glm::uvec2 count = glm::max(vertices, 2);
    auto mesh = std::make_shared<Mesh>();
    for (uint32_t i = 0; i < count.x; ++i) {
        for (uint32_t j = 0; j < count.y; ++j) {
            const Vec2 uv = Vec2(i, j) / Vec2(count - 1u);
            mesh->positions.emplace_back(uv.x * size.x, 0, uv.y * size.y);
            mesh->uvs.push_back(uv);
            // The last row and column add their vertices but begin no cell, since there is nothing
            // beyond them to join.
            if (i + 1 == count.x || j + 1 == count.y) continue;
            // Vertex (i, j) has the index i * count.y + j, so + 1 is the next along z and +
            // count.y the next along x. In a grid of 3 by 4, cell (1, 2) starts at 6 and uses the
            // vertices 6, 7, 11 and 10.
            mesh->AppendTriangles(0, {0, 1, count.y + 1, 0, count.y + 1, count.y}, i * count.y + j);
        }
    }
    mesh->ComputeNormals();
    return mesh;
}

Vec3 WaterMesh::NearestPointOnMesh(const Mesh& mesh, Vec3 point) {
    // Any finite candidate is nearer than infinity, so the first triangle needs no special case.
    Vec3 nearest(std::numeric_limits<float>::infinity());
    for (const Mesh::Indices& part : mesh.parts) {
        // Adding 2 to `i`, rather than taking 2 from the unsigned size, keeps an empty part from
        // wrapping round to a huge bound.
        for (size_t i = 0; i + 2 < part.size(); i += 3) {
            const Triangle triangle{mesh.positions[part[i]], mesh.positions[part[i + 1]], mesh.positions[part[i + 2]]};
            const Vec3 candidate = triangle.GetNearestPoint(point);
            if (LengthSquared(candidate - point) < LengthSquared(nearest - point)) nearest = candidate;
        }
    }
    return nearest;
}

void WaterMesh::OnCreate() {
    // A mesh that is already set is kept, whatever its vertex counts.
    if (!_mesh) RecreateMesh(false);
}

void WaterMesh::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Layer() == Layers::Index("CarWheel")) Log::Info("Entrando");
}

void WaterMeshDepth::Describe(Fields& fields) {
    fields("boxCollider", boxCollider, Required);
    fields("depth", depth);
    fields("scapePointsRoot", scapePointsRoot, Required);
    fields.Method("PlaceScapePointsOnSurfaces", this, &WaterMeshDepth::PlaceScapePointsOnSurfaces);
}

Ref<Node> WaterMeshDepth::GetNearestScapePoint(Vec3 position) const {
    // The list is held in a local variable because the search returns an iterator into it.
    const std::vector<Ref<Node>> points = scapePointsRoot->Children();
    const auto nearest = std::ranges::min_element(
        points, {}, [&](const Ref<Node>& point) { return LengthSquared(point->Position() - position); });
    return nearest == points.end() ? nullptr : *nearest;
}

void WaterMeshDepth::PlaceScapePointsOnSurfaces() {
    for (const Ref<Node>& point : scapePointsRoot->Children()) {
        // Starting far above lifts a point that lies under the ground as well. A point whose ray
        // hits nothing stays where it is.
        if (const auto hit = Physics::Raycast({point->Position() + UP * DROP_HEIGHT, -UP}))
            point->SetPosition(hit->point);
    }
}

void WaterMeshDepth::OnStart() {
    FitToWater(*boxCollider, GetNode(), depth);
}

void WaterMeshDepth::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger()) onWaterDepthHit(*this, other);
}

void WaterMeshSurface::Describe(Fields& fields) {
    fields("boxCollider", boxCollider, Required);
}

void WaterMeshSurface::OnStart() {
    // With a depth of 0 the box reaches half a metre above the surface and half a metre below it.
    FitToWater(*boxCollider, GetNode(), 0);
}

void WaterPlane::Describe(Fields& fields) {
    fields("numVerticesX", numVerticesX);
    fields("numVerticesZ", numVerticesZ);
    fields("width", width);
    fields("length", length);
}

void WaterPlane::OnStart() {
    const Ref<Terrain> terrain = Scenes::Find<Terrain>();
    const glm::uvec2 count = glm::max(Int2(numVerticesX, numVerticesZ), 2);
    auto mesh = std::make_shared<Mesh>();
    for (uint32_t i = 0; i < count.y; ++i) {
        for (uint32_t j = 0; j < count.x; ++j) {
            // Shifting the range from 0..1 to -0.5..0.5 centres the sheet on its node. With 10
            // vertices and a width of 20, x runs from -10 at j = 0 to 10 at j = 9.
            const Vec2 place = (Vec2(j, i) / Vec2(count - 1u) - 0.5f) * Vec2(width, length);
            // Sampled at the vertex's place in the world, so the node has to be in position before
            // `OnStart`. Without a terrain the sheet is flat.
            const float height = terrain ? terrain->HeightAt(GetNode().PointToWorld({place.x, 0, place.y})) : 0;
            mesh->positions.emplace_back(place.x, height, place.y);
            if (j + 1 == count.x || i + 1 == count.y) continue;
            // Here x runs fastest, the other way round from `MakeGrid`, so the two steps trade
            // places in the indices to keep the same winding.
            mesh->AppendTriangles(0, {0, count.x, count.x + 1, 0, count.x + 1, 1}, j + i * count.x);
        }
    }
    mesh->ComputeNormals();
    GetNode().GetOrAdd<MeshRenderer>().mesh = std::move(mesh);
}

}  // namespace vantrel
