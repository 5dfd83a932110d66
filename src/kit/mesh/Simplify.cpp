#include "kit/mesh/Simplify.h"

#include <meshoptimizer.h>

namespace vantrel {
namespace {

/// Seams stop the careful method. Where it leaves more than this many times the wish, the rough one is tried.
constexpr size_t TOLERATED_EXCESS = 2;

Mesh::Indices SimplifiedPart(const Mesh& mesh, const Mesh::Indices& part, float quality, float maxError) {
    const size_t wish = static_cast<size_t>(static_cast<float>(part.size()) * Saturate(quality)) / 3 * 3;
    const float* positions = &mesh.positions[0].x;

    Mesh::Indices careful(part.size());
    careful.resize(meshopt_simplify(careful.data(), part.data(), part.size(), positions, mesh.positions.size(),
                                    sizeof(Vec3), wish, maxError, 0, nullptr));
    if (careful.size() <= wish * TOLERATED_EXCESS) return careful;

    Mesh::Indices rough(part.size());
    rough.resize(meshopt_simplifySloppy(rough.data(), part.data(), part.size(), positions, mesh.positions.size(),
                                        sizeof(Vec3), wish, maxError, nullptr));
    return rough.size() < careful.size() ? rough : careful;
}

}  // namespace

Mesh Simplified(const Mesh& mesh, float quality, float maxError) {
    Mesh simple = mesh;
    if (!mesh.IsWellFormed()) return simple;
    for (Mesh::Indices& part : simple.parts) {
        if (part.empty()) continue;
        part = SimplifiedPart(mesh, part, quality, maxError);
        meshopt_optimizeVertexCache(part.data(), part.data(), part.size(), mesh.positions.size());
    }
    simple.RemoveUnusedVertices();
    return simple;
}

}  // namespace vantrel
