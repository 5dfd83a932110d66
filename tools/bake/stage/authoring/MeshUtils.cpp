/*
 * Copies and cuts meshes and lays out their second texture coordinates. SplitMesh joins the parts
 * of a mesh into one list of indices, cuts that into runs of whole triangles and has Extract build
 * a mesh from each run. The source stays as it is except in GenerateUV2ByPositionXZ, which works
 * in place.
 */
#include "tools/bake/stage/authoring/MeshUtils.h"

#include "engine/core/Log.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel::MeshUtils {
namespace {

std::shared_ptr<Mesh> Extract(const Mesh& source, std::span<const uint32_t> indices) {
    auto piece = std::make_shared<Mesh>();
    Mesh::Indices& renumbered = piece->parts.emplace_back();
    std::map<uint32_t, uint32_t> numbers;
    for (const uint32_t index : indices) {
        // A vertex gets the next free number at its first use: 7, 9, 7, 4 become 0, 1, 0, 2. One
        // that several pieces use is copied into each of them.
        const auto [entry, isNew] = numbers.emplace(index, numbers.size());
        renumbered.push_back(entry->second);
        if (!isNew) continue;
        const auto copy = [&](auto Mesh::* list) {
            // A list that is empty in the source stays empty in the piece.
            if (!(source.*list).empty()) ((*piece).*list).push_back((source.*list)[index]);
        };
        copy(&Mesh::positions);
        copy(&Mesh::normals);
        copy(&Mesh::colors);
        copy(&Mesh::uvs);
        copy(&Mesh::uvs2);
    }
    return piece;
}

}  // namespace

std::shared_ptr<Mesh> MakeReadableMeshCopy(const Mesh& source) {
    auto copy = std::make_shared<Mesh>(source);
    copy->ComputeNormals();
    copy->MarkChanged();
    return copy;
}

void GenerateUV2ByPositionXZ(Mesh& mesh) {
    const Bounds bounds = mesh.LocalBounds();
    mesh.uvs2.clear();
    for (const Vec3& position : mesh.positions) {
        mesh.uvs2.emplace_back(InverseLerp(bounds.min.x, bounds.max.x, position.x),
                               InverseLerp(bounds.min.z, bounds.max.z, position.z));
    }
    mesh.MarkChanged();
}

std::vector<std::shared_ptr<Mesh>> SplitMesh(const Mesh* mesh, int numSplits) {
    if (!mesh || numSplits <= 0) {
        Log::Error("Mesh nula o numSplits menor o igual a 0.");
        return {};
    }
    Mesh::Indices indices;
    for (const Mesh::Indices& part : mesh->parts) indices.insert(indices.end(), part.begin(), part.end());
    const size_t triangles = indices.size() / 3, count = std::min<size_t>(numSplits, triangles);

    std::vector<std::shared_ptr<Mesh>> pieces;
    for (size_t k = 0, first = 0; k < count; ++k) {
        // The first pieces take the remainder: 10 triangles in 4 pieces give 3, 3, 2 and 2. The
        // count is capped at the number of triangles, so no piece is empty.
        const size_t share = triangles / count + (k < triangles % count);
        pieces.push_back(Extract(*mesh, std::span(indices).subspan(3 * first, 3 * share)));
        pieces.back()->name = fmt::format("{}_{}", mesh->name, k);
        first += share;
    }
    return pieces;
}

}  // namespace vantrel::MeshUtils
