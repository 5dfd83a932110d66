#include "kit/mesh/Simplify.h"

#include <meshoptimizer.h>

namespace vantrel {
namespace {

/// A method is good enough when it leaves no more than this many times the wish.
constexpr size_t TOLERATED_EXCESS = 2;

struct Goal {
    size_t indexCount;
    float maxError;
};

/// Keeps seams and hard edges as they are, and so can do little for a mesh that is full of them.
Mesh::Indices Careful(const std::vector<Vec3>& positions, Mesh::Indices part, Goal goal) {
    part.resize(meshopt_simplify(part.data(), part.data(), part.size(), &positions[0].x, positions.size(), sizeof(Vec3),
                                 goal.indexCount, goal.maxError, 0, nullptr));
    return part;
}

/// Keeps the shape, but lets one vertex stand for all those at its place.
Mesh::Indices Welded(const std::vector<Vec3>& positions, Mesh::Indices part, Goal goal) {
    std::vector<uint32_t> placeOf(positions.size());
    const size_t count = meshopt_generateVertexRemap(placeOf.data(), part.data(), part.size(), positions.data(),
                                                     positions.size(), sizeof(Vec3));
    std::vector<Vec3> places(count);
    std::vector<uint32_t> vertexAt(count);
    for (uint32_t& index : part) {
        const uint32_t place = placeOf[index];
        places[place] = positions[index];
        vertexAt[place] = std::exchange(index, place);
    }

    // The error is a share of the size of what is given, and a part may be smaller than its mesh.
    const float partSize = meshopt_simplifyScale(&places[0].x, count, sizeof(Vec3));
    if (partSize > 0)
        goal.maxError *= meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3)) / partSize;
    part = Careful(places, std::move(part), goal);
    for (uint32_t& index : part) index = vertexAt[index];
    return part;
}

/// Also merges pieces that do not touch.
Mesh::Indices Rough(const std::vector<Vec3>& positions, Mesh::Indices part, Goal goal) {
    Mesh::Indices rough(part.size());
    rough.resize(meshopt_simplifySloppy(rough.data(), part.data(), part.size(), &positions[0].x, positions.size(),
                                        sizeof(Vec3), goal.indexCount, goal.maxError, nullptr));
    return rough;
}

Mesh::Indices SimplifiedPart(const Mesh& mesh, const Mesh::Indices& part, float quality, float maxError) {
    const Goal goal{static_cast<size_t>(static_cast<float>(part.size()) * Saturate(quality)) / 3 * 3, maxError};
    Mesh::Indices best = Careful(mesh.positions, part, goal);
    for (const auto method : {Welded, Rough}) {
        if (best.size() <= goal.indexCount * TOLERATED_EXCESS) break;
        Mesh::Indices tried = method(mesh.positions, part, goal);
        if (tried.size() < best.size()) best = std::move(tried);
    }
    return best;
}

template <class SimplifyPart>
Mesh SimplifiedBy(const Mesh& mesh, SimplifyPart simplify) {
    Mesh simple = mesh;
    if (!mesh.IsWellFormed()) return simple;
    for (Mesh::Indices& part : simple.parts) {
        if (part.empty()) continue;
        part = simplify(part);
        meshopt_optimizeVertexCache(part.data(), part.data(), part.size(), mesh.positions.size());
    }
    simple.RemoveUnusedVertices();
    return simple;
}

}  // namespace

Mesh Simplified(const Mesh& mesh, float quality, float maxError) {
    return SimplifiedBy(mesh, [&](const Mesh::Indices& part) { return SimplifiedPart(mesh, part, quality, maxError); });
}

Mesh SimplifiedWithin(const Mesh& mesh, float maxError) {
    return SimplifiedBy(mesh, [&](const Mesh::Indices& part) { return Careful(mesh.positions, part, {0, maxError}); });
}

}  // namespace vantrel
