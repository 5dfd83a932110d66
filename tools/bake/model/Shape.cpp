/*
 * Edits an indexed triangle mesh in place. Steps that give each face its own normals or UVs first
 * split the mesh into one vertex per corner, change those corners while the old mesh can still be
 * read, then weld whatever came out equal. Steps that mirror or invert the surface reverse the
 * winding along with the normals, so that the two keep agreeing.
 */
#include "tools/bake/model/Shape.h"

#include <map>

namespace vantrel {
namespace {

using Cell = std::array<int, 3>;

// Rounds to the nearest cell, so two points closer than a cell can still part at a boundary: at
// 20000 cells per unit, 0.00002 and 0.00003 scale to 0.4 and 0.6 and land in cells 0 and 1.
Cell CellOf(Vec3 point, float cellsPerUnit) {
    const Vec3 scaled = point * cellsPerUnit;
    return {RoundToInt(scaled.x), RoundToInt(scaled.y), RoundToInt(scaled.z)};
}

constexpr float CELLS_PER_METRE = 20000;

/// Gives every corner a vertex of its own, lets `change` edit it, and joins what still agrees.
void EditCorners(Shape& shape, const std::function<void(Shape::Vertex&, size_t triangle)>& change) {
    // `shape` stays untouched until the last line, so `change` may look up the old triangle by its
    // index. Vertices that no triangle uses are lost.
    Shape split;
    for (size_t t = 0; t < shape.triangles.size(); ++t) {
        Shape::Triangle triangle = shape.triangles[t];
        for (int& corner : triangle.corners) {
            corner = split.Add(shape.vertices[corner]);
            change(split.vertices[corner], t);
        }
        split.triangles.push_back(triangle);
    }
    shape = std::move(split.Weld());
}

}  // namespace

Shape::Vertex Shape::Vertex::Between(const Vertex& from, const Vertex& to, float t) {
    return {Mix(from.position, to.position, t), Normalize(Mix(from.normal, to.normal, t)), Mix(from.uv, to.uv, t),
            Mix(from.color, to.color, t)};
}

int Shape::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<int>(vertices.size()) - 1;
}

void Shape::AddTriangle(int a, int b, int c, int patch) {
    // Compares indices, not positions, so a sliver between distinct vertices at one place is kept.
    if (a != b && b != c && c != a) triangles.push_back({{a, b, c}, patch});
}

void Shape::AddQuad(int a, int b, int c, int d, int patch) {
    AddTriangle(a, b, c, patch);
    AddTriangle(a, c, d, patch);
}

Bounds Shape::GetBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

Vec3 Shape::AreaNormal(const Triangle& triangle) const {
    const auto [a, b, c] = triangle.corners;
    return Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
}

Vec3 Shape::Center(const Triangle& triangle) const {
    const auto [a, b, c] = triangle.corners;
    return (vertices[a].position + vertices[b].position + vertices[c].position) / 3.f;
}

Shape Shape::Select(const std::function<bool(const Triangle&)>& isChosen) const {
    Shape chosen;
    // Old index to new, -1 until a chosen triangle first needs the vertex, so shared vertices stay
    // shared.
    std::vector<int> copies(vertices.size(), -1);
    for (Triangle triangle : triangles) {
        if (!isChosen(triangle)) continue;
        for (int& corner : triangle.corners) {
            if (copies[corner] < 0) copies[corner] = chosen.Add(vertices[corner]);
            corner = copies[corner];
        }
        chosen.triangles.push_back(triangle);
    }
    return chosen;
}

Shape Shape::SelectPatch(int patch) const {
    return Select([patch](const Triangle& triangle) { return triangle.patch == patch; });
}

Shape& Shape::Append(const Shape& other) {
    // `other` must be a different object, since a vector cannot insert its own range.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Triangle triangle : other.triangles) {
        for (int& corner : triangle.corners) corner += first;
        triangles.push_back(triangle);
    }
    return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals square to a stretched surface: factors {2, 1, 1} turn
    // the direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalize(forNormals * vertex.normal);
    }
    if (glm::determinant(Mat3(matrix)) < 0) {
        for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return *this;
}

Shape& Shape::Inflate(float distance) {
    for (Vertex& vertex : vertices) vertex.position += vertex.normal * distance;
    return *this;
}

Shape& Shape::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return *this;
}

Shape& Shape::AddMirrorImage() {
    return Append(Shape(*this).Scale({-1, 1, 1}));
}

Shape& Shape::Repeat(int count, const Mat4& step) {
    Shape copy = *this;
    // `copy` gathers the steps: with a count of 3 it is added after one step and again after two.
    for (int i = 1; i < count; ++i) Append(copy.Transform(step));
    return *this;
}

Shape& Shape::Tint(Color color) {
    const Vec4 light = color.ToLinear();
    for (Vertex& vertex : vertices) vertex.color *= light;
    return *this;
}

Shape& Shape::SetPatch(int patch) {
    for (Triangle& triangle : triangles) triangle.patch = patch;
    return *this;
}

Shape& Shape::SmoothNormals(float creaseDegrees) {
    // Faces without area go first, as their direction could not be normalized below. Nothing may
    // be removed after this, because an index into `facing` is also used as an index into
    // `triangles`.
    std::erase_if(triangles, [&](const Triangle& triangle) { return LengthSquared(AreaNormal(triangle)) < 1e-20f; });
    std::vector<Vec3> facing;
    std::map<Cell, std::vector<std::pair<size_t, float>>> weightsAt;
    for (const Triangle& triangle : triangles) {
        const Vec3 normal = AreaNormal(triangle);
        for (int i = 0; i < 3; ++i) {
            const auto at = [&](int step) { return vertices[triangle.corners[(i + step) % 3]].position; };
            const float angle = std::atan2(Length(normal), Dot(at(1) - at(0), at(2) - at(0)));
            weightsAt[CellOf(at(0), CELLS_PER_METRE)].emplace_back(facing.size(), angle * Length(normal));
        }
        facing.push_back(glm::normalize(normal));
    }
    const float limit = std::cos(creaseDegrees * DEG_TO_RAD);
    EditCorners(*this, [&](Vertex& vertex, size_t own) {
        // A trace of the face's own direction keeps the sum from being zero when rounding puts its
        // product with itself just under the limit, as can happen at a crease of 0 degrees.
        Vec3 sum = facing[own] * 1e-12f;
        for (const auto& [other, weight] : weightsAt.at(CellOf(vertex.position, CELLS_PER_METRE))) {
            // Each face compares the others with itself only. For faces turned 0, 30 and 60
            // degrees and a crease of 40, the middle one averages all three, while the outer two
            // leave each other out.
            if (Dot(facing[own], facing[other]) >= limit) sum += facing[other] * weight;
        }
        vertex.normal = glm::normalize(sum);
    });
    return *this;
}

Shape& Shape::Weld() {
    Shape welded;
    std::map<std::array<Cell, 4>, int> known;
    std::vector<int> copies;
    for (const Vertex& vertex : vertices) {
        // The first vertex with a key stands for all that share it. Patches are not compared, so
        // one vertex may serve several of them.
        const std::array key{CellOf(vertex.position, CELLS_PER_METRE), CellOf(vertex.normal, 200),
                             CellOf(Vec3(vertex.uv, vertex.color.a), 16384), CellOf(Vec3(vertex.color), 1024)};
        const auto [entry, isNew] = known.emplace(key, welded.vertices.size());
        if (isNew) welded.Add(vertex);
        copies.push_back(entry->second);
    }
    for (const auto& [corners, patch] : triangles) {
        welded.AddTriangle(copies[corners[0]], copies[corners[1]], copies[corners[2]], patch);
    }
    return *this = std::move(welded);
}

Shape& Shape::ProjectUv(float repeatsPerMetre) {
    EditCorners(*this, [&](Vertex& vertex, size_t triangle) {
        const Vec3 facing = glm::abs(AreaNormal(triangles[triangle]));
        const Vec3 p = vertex.position * repeatsPerMetre;
        if (facing.y > facing.x && facing.y > facing.z) {
            vertex.uv = {p.x, p.z};
        } else {
            vertex.uv = {facing.x > facing.z ? p.z : p.x, p.y};
        }
    });
    return *this;
}

}  // namespace vantrel
