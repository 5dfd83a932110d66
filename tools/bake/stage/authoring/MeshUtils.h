#pragma once

#include <memory>
#include <vector>

namespace vantrel {

class Mesh;

namespace MeshUtils {

/// A copy with fresh normals.
std::shared_ptr<Mesh> MakeReadableMeshCopy(const Mesh& source);
/// The second texture coordinates span the mesh's bounds in the ground plane; they are 0 along a side of no length.
void GenerateUV2ByPositionXZ(Mesh& mesh);
/// Deals the triangles out in their order, as evenly as they go.
std::vector<std::shared_ptr<Mesh>> SplitMesh(const Mesh* mesh, int numSplits);

}  // namespace MeshUtils
}  // namespace vantrel
