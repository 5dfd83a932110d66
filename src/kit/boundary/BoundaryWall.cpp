/*
 * Turns a line of world points into an upright wall with a collider and, given a material, a
 * visible mesh. A wall from `AddWall` is still bare: its settings and nodes are filled in first,
 * and `Build` then derives both faces and boxes from one foot line in the node's own space. Later
 * changes to either show only after another `Build`.
 */
#include "kit/boundary/BoundaryWall.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"

namespace vantrel {
namespace {

// Each foot point adds two vertices, the foot at an even index and the top at the odd one after
// it. Neighbouring segments share them.
std::shared_ptr<Mesh> BuildFaces(const std::vector<Vec3>& foot, const BoundaryWallSettings& settings) {
    auto mesh = std::make_shared<Mesh>();
    float u = 0;
    for (size_t i = 0; i < foot.size(); ++i) {
        // With a `uvWidth` of 20, a segment of 5 metres moves the texture on by 0.25. The sum
        // carries over from segment to segment, so the pattern runs on across the corners.
        if (i > 0) u += settings.useUVWidth ? Distance(foot[i - 1], foot[i]) / settings.uvWidth : 1;
        for (const float v : {0.f, 1.f}) {
            mesh->positions.push_back(foot[i] + UP * (v * settings.boundaryHeight));
            mesh->uvs.emplace_back(u, v);
        }
        // Joins the pair before to the pair just added. For i = 2 the offset is 2, which gives the
        // triangles 2, 3, 5 and 2, 5, 4.
        if (i > 0) mesh->AppendTriangles(0, {0, 1, 3, 0, 3, 2}, static_cast<uint32_t>(2 * (i - 1)));
    }
    mesh->ComputeNormals();
    return mesh;
}

std::vector<BoxUnionCollider::Box> BuildBoxes(const std::vector<Vec3>& foot, const BoundaryWallSettings& settings) {
    std::vector<BoxUnionCollider::Box> boxes;
    for (size_t i = 1; i < foot.size(); ++i) {
        const Vec3 step = foot[i] - foot[i - 1];
        // The length goes on the z side because the rotation looks along the step. From (0, 0, 0)
        // to (0, 0, 8) with a height of 5, the centre is (0, 2.5, 4).
        boxes.push_back({foot[i - 1] + step / 2.f + UP * (settings.boundaryHeight / 2),
                         {settings.boundaryThickness, settings.boundaryHeight, Length(step)},
                         LookRotation(step)});
    }
    return boxes;
}

}  // namespace

REGISTER_TYPE(BoundaryWall);
REGISTER_TYPE(BoundaryWallBuilder);

void BoundaryWallSettings::Describe(Fields& fields) {
    fields("meshMaterial", meshMaterial);
    fields("physicsMaterial", physicsMaterial);
    fields("closedLoop", closedLoop);
    fields("useBoxColliders", useBoxColliders);
    fields("physicsLayer", physicsLayer);
    fields("boundaryThickness", boundaryThickness);
    fields("boundaryHeight", boundaryHeight);
    fields("verticalOffset", verticalOffset);
    fields("useUVWidth", useUVWidth);
    fields("uvWidth", uvWidth);
}

std::vector<Vec3> BoundaryWall::LocalFootLine() const {
    std::vector<Vec3> foot;
    // The offset is added in world space, so it stays vertical even when the node is tilted.
    for (const Vec3 point : _nodes) foot.push_back(GetNode().PointToLocal(point + UP * settings.verticalOffset));
    // Repeating the first point lets the closing segment be built like the others. It needs at
    // least one node, which `Build` has checked.
    if (settings.closedLoop) foot.push_back(foot.front());
    return foot;
}

void BoundaryWall::Build() {
    // Leaves before anything is touched, so what an earlier call built stays as it was.
    if (_nodes.size() < 2) return;
    Node& node = GetNode();
    node.SetLayer(settings.physicsLayer);
    const std::vector<Vec3> foot = LocalFootLine();
    const std::shared_ptr<Mesh> faces = BuildFaces(foot, settings);

    if (settings.useBoxColliders) {
        node.GetOrAdd<BoxUnionCollider>().SetBoxes(BuildBoxes(foot, settings));
    } else {
        node.GetOrAdd<MeshCollider>().SetMesh(faces);
    }
    // Has to come after the branches above, which make sure that there is a collider to find.
    Get<Collider>()->material = settings.physicsMaterial;

    if (!settings.meshMaterial) return;
    auto& renderer = node.GetOrAdd<MeshRenderer>();
    renderer.mesh = faces;
    renderer.SetMaterial(settings.meshMaterial);
    renderer.shadows = ShadowCasting::Off;
}

BoundaryWall& BoundaryWallBuilder::AddWall(std::string name) {
    return Node::Create(std::move(name), GetNode()).Add<BoundaryWall>();
}

}  // namespace vantrel
