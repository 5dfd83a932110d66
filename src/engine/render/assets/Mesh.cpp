/*
 * Builds, joins and transforms triangle meshes while keeping their vertex lists equally long and
 * their triangles facing outwards. Appending first adds vertices, which yields the index of the
 * first new one, and then adds triangles shifted by that index. The methods that change the
 * geometry end by dropping the cached bounds and raising the version of the device's copy; code
 * that writes to the lists directly has to call `MarkChanged` itself.
 */
#include "engine/render/assets/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/assets/UnitShapes.h"
#include "engine/render/model/ModelFile.h"

namespace vantrel {
namespace {

// Pads either side that lacks the list. Appending 3 coloured vertices to 4 uncoloured ones gives 4
// fallback colours followed by the 3; if neither has colours the list stays empty.
template <class T>
void AppendList(std::vector<T>& list, size_t length, const std::vector<T>& other, size_t otherLength, T fallback) {
    if (list.empty() && other.empty()) return;
    list.resize(length, fallback);
    list.insert(list.end(), other.begin(), other.end());
    list.resize(length + otherLength, fallback);
}

// Rebuilds the list so that entry i is the old entry `kept[i]`. An unused list stays empty.
template <class T>
void Pick(std::vector<T>& list, const Mesh::Indices& kept) {
    if (list.empty()) return;
    std::vector<T> picked;
    picked.reserve(kept.size());
    for (const uint32_t index : kept) picked.push_back(list[index]);
    list = std::move(picked);
}

// Changes the vertices from `first` on, so that an append leaves the earlier ones alone.
void TransformVertices(Mesh& mesh, size_t first, const Mat4& matrix) {
    if (matrix == Mat4()) return;
    for (size_t i = first; i < mesh.positions.size(); ++i)
        mesh.positions[i] = TransformPoint(matrix, mesh.positions[i]);

    // The cofactors, unlike the inverse, survive a scale of zero.
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // The cofactors give the direction of the inverse transpose, which keeps normals upright under
    // uneven scale: scaling x by 2 turns the normal (1, 1, 0) into (1, 2, 0) before normalising.
    // In a mirroring matrix they point inwards, hence the sign.
    const Mat3 turn = Mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (IsMirroring(matrix) ? -1.f : 1.f);
    for (size_t i = first; i < mesh.normals.size(); ++i) {
        const Vec3 normal = turn * mesh.normals[i];
        const float length = Length(normal);
        // A normal that the matrix flattens to nothing keeps its old value instead of being
        // divided by zero.
        if (length > 0) mesh.normals[i] = normal / length;
    }
}

}  // namespace

// Unit shapes are tried before model files. A `DataError` from either ends in the placeholder, so
// callers still get a mesh.
std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    try {
        if (std::optional<Mesh> shape = UnitShapes::AtPath(path)) return std::make_shared<Mesh>(std::move(*shape));
        return std::make_shared<Mesh>(ModelFile::MeshAt(path));
    } catch (const DataError& error) {
        Log::Error("Cannot load the mesh {}: {}", path, error.what());
        return std::make_shared<Mesh>(UnitShapes::Placeholder());
    }
}

void Mesh::MarkChanged() {
    _bounds.reset();
    ++gpu.version;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    uvs2.clear();
    extras.clear();
    parts.clear();
    MarkChanged();
}

// Fills the cache behind `LocalBounds`. It is const yet writes to `_bounds`, and the result holds
// until `MarkChanged` resets it.
const Bounds& Mesh::MeasureBounds() const {
    _bounds.emplace();
    for (const Vec3& position : positions) _bounds->Include(position);
    return *_bounds;
}

size_t Mesh::TriangleCount() const {
    size_t count = 0;
    for (const Indices& part : parts) count += part.size() / 3;
    return count;
}

bool Mesh::IsWellFormed() const {
    for (const size_t length : {normals.size(), colors.size(), uvs.size(), uvs2.size(), extras.size()}) {
        if (length != 0 && length != positions.size()) return false;
    }
    return std::ranges::all_of(parts, [&](const Indices& part) {
        // The test for an empty part must come first, as `std::ranges::max` needs at least one
        // element.
        return part.size() % 3 == 0 && (part.empty() || std::ranges::max(part) < positions.size());
    });
}

void Mesh::ComputeNormals() {
    normals.assign(positions.size(), Vec3());
    for (const Indices& part : parts) {
        for (size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vec3 a = positions[part[i]];
            // The cross product is as long as twice the triangle's area, so large triangles weigh
            // more in the normal of a shared vertex.
            const Vec3 weighted = Cross(positions[part[i + 1]] - a, positions[part[i + 2]] - a);
            for (size_t corner = 0; corner < 3; ++corner) normals[part[i + corner]] += weighted;
        }
    }
    for (Vec3& normal : normals) {
        const float length = Length(normal);
        // Vertices that no triangle uses, or whose triangles have no area, get a valid normal all
        // the same.
        normal = length > 0 ? normal / length : UP;
    }
    MarkChanged();
}

void Mesh::Transform(const Mat4& matrix) {
    TransformVertices(*this, 0, matrix);
    // Mirroring reverses the winding, so two corners of each triangle are swapped to keep its
    // front outside.
    if (IsMirroring(matrix)) {
        for (Indices& part : parts) {
            for (size_t i = 0; i + 2 < part.size(); i += 3) std::swap(part[i + 1], part[i + 2]);
        }
    }
    MarkChanged();
}

uint32_t Mesh::AppendVertices(const Mesh& other, const Mat4& matrix) {
    // Both lengths are taken before `positions` grows, since the other lists are padded to match
    // them.
    const size_t first = positions.size();
    const size_t count = other.positions.size();
    AppendList(positions, first, other.positions, count, Vec3());
    AppendList(normals, first, other.normals, count, UP);
    AppendList(colors, first, other.colors, count, Color::WHITE);
    AppendList(uvs, first, other.uvs, count, Vec2());
    AppendList(uvs2, first, other.uvs2, count, Vec2());
    AppendList(extras, first, other.extras, count, Vec4());
    TransformVertices(*this, first, matrix);
    MarkChanged();
    return static_cast<uint32_t>(first);
}

void Mesh::AppendTriangles(size_t part, const Indices& indices, uint32_t firstVertex, bool isMirrored) {
    if (parts.size() <= part) parts.resize(part + 1);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        parts[part].push_back(firstVertex + indices[i]);
        parts[part].push_back(firstVertex + indices[i + (isMirrored ? 2 : 1)]);
        parts[part].push_back(firstVertex + indices[i + (isMirrored ? 1 : 2)]);
    }
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    // Appending a mesh to itself would read lists while they grow, so it works from a copy.
    if (&other == this) return Append(Mesh(other), matrix);
    const uint32_t first = AppendVertices(other, matrix);
    for (size_t part = 0; part < other.parts.size(); ++part) {
        AppendTriangles(part, other.parts[part], first, IsMirroring(matrix));
    }
}

// Renumbers vertices in order of first use. With 5 vertices and one part (4, 2, 0), the part
// becomes (0, 1, 2) and `kept` holds 4, 2, 0. Each index must be below the vertex count, as it is
// used unchecked.
void Mesh::RemoveUnusedVertices() {
    constexpr uint32_t UNUSED = ~0u;
    Indices newIndex(positions.size(), UNUSED);
    Indices kept;
    for (Indices& part : parts) {
        for (uint32_t& index : part) {
            if (newIndex[index] == UNUSED) {
                newIndex[index] = static_cast<uint32_t>(kept.size());
                kept.push_back(index);
            }
            index = newIndex[index];
        }
    }
    Pick(positions, kept);
    Pick(normals, kept);
    Pick(colors, kept);
    Pick(uvs, kept);
    Pick(uvs2, kept);
    Pick(extras, kept);
    MarkChanged();
}

}  // namespace vantrel
