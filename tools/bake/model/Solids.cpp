/*
 * Builds solids and surfaces from rows of points. `Stitch` joins neighbouring rows with quads, and
 * the other builders differ in how they lay the rows out: rings along a path, a profile turned
 * about the y axis, or a flat grid. `Loft` also closes its rings and turns the result outward by
 * the sign of its volume, while `Lathe` and `Sheet` face whichever way their points run. Normals
 * stay empty until `SmoothNormals` fills them at the end, which also drops faces without area, so
 * rows may shrink to a point.
 */
#include "tools/bake/model/Solids.h"

#include <stdexcept>

namespace vantrel::Solids {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

float Share(size_t index, size_t last) {
    return static_cast<float>(index) / static_cast<float>(last);
}

Shape Stitch(const Rows& rows) {
    const auto isOdd = [&](const std::vector<Vec3>& row) { return row.size() < 2 || row.size() != rows[0].size(); };
    if (rows.size() < 2 || std::ranges::any_of(rows, isOdd)) {
        throw std::invalid_argument("a surface needs two or more rows with equally many points");
    }
    Shape shape;
    const int width = static_cast<int>(rows[0].size());
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int i = 0; i < width; ++i) {
            const int v = shape.Add({rows[row][i], {}, {Share(i, width - 1), Share(row, rows.size() - 1)}});
            // Joins the new point to the one before it and the two above: in rows of 3, vertex 4
            // makes the quad 0, 1, 4, 3. It faces along the row direction crossed with the
            // direction from row to row.
            if (row > 0 && i > 0) shape.AddQuad(v - width - 1, v - width, v, v - 1);
        }
    }
    return shape;
}

/// Faces the way the ring turns.
Shape Cap(const std::vector<Vec3>& ring) {
    Vec3 normal;
    // Sums a fan of signed areas, so the dents of a concave ring cancel out properly. A ring
    // shrunk to a point sums to zero and gets no cap.
    for (size_t i = 2; i < ring.size(); ++i) normal += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    if (LengthSquared(normal) < 1e-18f) return {};
    const Quat flatten = Inverse(LookRotation(glm::normalize(normal)));
    Shape cap;
    Outline outline;
    for (const Vec3& point : ring) {
        outline.emplace_back(flatten * (point - ring[0]));
        cap.Add({point});
    }
    for (const auto& [a, b, c] : Triangulate(outline)) cap.AddTriangle(a, b, c);
    return cap;
}

float Volume(const Shape& shape) {
    float volume = 0;
    for (const Shape::Triangle& triangle : shape.triangles) {
        // Each triangle adds the signed volume of its tetrahedron with the first vertex, positive
        // when it faces away from there. The sum means a volume only for a closed surface.
        volume += Dot(shape.Center(triangle) - shape.vertices[0].position, shape.AreaNormal(triangle));
    }
    return volume / 6;
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Mix(fromDegrees, toDegrees, Share(i, steps)) * DEG_TO_RAD;
        arc.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

}  // namespace

Shape Loft(const Rows& rings, Ends ends, float crease) {
    Rows closed = rings;
    for (std::vector<Vec3>& ring : closed) {
        // Repeats the first point so that the last quad closes the ring. The two copies have u at
        // 0 and 1, so they stay separate vertices, yet share a smooth normal because smoothing
        // goes by position.
        if (!ring.empty()) ring.push_back(ring.front());
    }
    Shape skin = Stitch(closed);
    Shape solid = skin;
    solid.Append(Cap(rings.front()).Flip()).Append(Cap(rings.back()));
    Shape& result = ends == Ends::Capped ? solid : skin;
    // The capped solid is measured even when only the skin is returned, since an open skin has no
    // volume to judge by.
    if (Volume(solid) < 0) result.Flip();
    return result.SmoothNormals(crease);
}

Shape Sheet(const Rows& rows, float crease) {
    return Stitch(rows).SmoothNormals(crease);
}

Shape Lathe(const Outline& profile, int sides, float crease, float degrees) {
    Rows rows;
    for (const Vec2& point : profile) {
        // Points on the axis, or a hair beyond it, snap to it so that their ring closes to a
        // point.
        const float radius = point.x < 1e-5f ? 0 : point.x;
        std::vector<Vec3>& ring = rows.emplace_back();
        for (int i = 0; i <= sides; ++i) {
            const float angle = Wrap(degrees * Share(i, sides), 360) * DEG_TO_RAD;
            ring.emplace_back(radius * std::sin(angle), point.y, radius * std::cos(angle));
        }
    }
    Shape shape = Stitch(rows);
    std::vector<float> along{0.f};
    for (size_t i = 1; i < profile.size(); ++i) along.push_back(along.back() + Distance(profile[i - 1], profile[i]));
    // Spaces v by length along the profile instead of by row: segments of 1 and 3 give 0, 0.25 and
    // 1. It relies on the vertex order of `Stitch`, so it must come before smoothing, and the
    // profile must have some length.
    for (size_t i = 0; i < shape.vertices.size(); ++i) shape.vertices[i].uv.y = along[i / (sides + 1)] / along.back();
    return shape.SmoothNormals(crease);
}

Shape Sweep(const Outline& section, std::span<const Vec3> path, std::span<const float> scales, Vec3 up, Ends ends,
            float crease) {
    if (path.size() < 2) throw std::invalid_argument("a sweep needs two or more points");
    Rows rings;
    const size_t last = path.size() - 1;
    Quat frame = LookRotation(path[1] - path[0], up);
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 before = Normalize(path[i] - path[i > 0 ? i - 1 : 0]);
        const Vec3 after = Normalize(path[std::min(i + 1, last)] - path[i]);
        // Turns the frame on from the previous point towards the mean of the two segment
        // directions, so `up` only settles the start and the section is carried along the path.
        frame = RotationBetween(frame * FORWARD, before + after) * frame;
        float scale = 1;
        if (!scales.empty()) {
            // Spreads the scales evenly over the points, not over the length: with 3 scales and 5
            // points, the second point is at 0.5, halfway between the first two scales.
            const float place = Share(i, last) * static_cast<float>(scales.size() - 1);
            const auto index = static_cast<size_t>(place);
            scale = Mix(scales[index], scales[std::min(index + 1, scales.size() - 1)], place - std::floor(place));
        }
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2& point : section) ring.push_back(path[i] + frame * Vec3(point * scale, 0));
    }
    return Loft(rings, ends, crease);
}

Shape Extrude(const Outline& outline, float depth, float bevel, float crease) {
    Rows rings;
    const auto addRing = [&](float inset, float z) {
        std::vector<Vec3>& ring = rings.emplace_back();
        // The sign follows the way the outline turns, so that clockwise and counter-clockwise
        // outlines are inset to the same side.
        for (const Vec2& point : Inset(outline, inset * Sign(SignedArea(outline)))) ring.emplace_back(point, z);
    };
    if (bevel > 0) addRing(bevel, -depth / 2);
    addRing(0, bevel - depth / 2);
    addRing(0, depth / 2 - bevel);
    if (bevel > 0) addRing(bevel, depth / 2);
    Shape solid = Loft(rings, Ends::Capped, crease);
    // The ends are made of thin triangles, which a long bevel would outweigh.
    for (Shape::Vertex& vertex : solid.vertices) {
        // The exact comparison holds because the end rings were placed at this very z. The normal
        // tells the end from a wall that meets it without a bevel, where z is near 0; a 45 degree
        // bevel, at about 0.71, is straightened too.
        const bool isOnEnd = std::abs(vertex.position.z) == depth / 2 && std::abs(vertex.normal.z) > 0.65f;
        if (isOnEnd) vertex.normal = FORWARD * Sign(vertex.position.z);
    }
    return solid;
}

Shape Box(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // Keeps opposite bevels from meeting: a side of 0.1 allows at most 0.0475.
    bevel = std::min({bevel, half.x * 0.95f, half.y * 0.95f, half.z * 0.95f});
    const auto ring = [&](float inset, float z) {
        // An octagon with its corners cut by `cut`. In the end rings that is 0 and the points fall
        // together in pairs, giving a rectangle that still has the 8 points `Stitch` needs.
        const float x = half.x - inset, y = half.y - inset, cut = bevel - inset;
        return std::vector<Vec3>{{x, y - cut, z},  {x - cut, y, z},  {cut - x, y, z},  {-x, y - cut, z},
                                 {-x, cut - y, z}, {cut - x, -y, z}, {x - cut, -y, z}, {x, cut - y, z}};
    };
    return Loft({ring(bevel, -half.z), ring(0, bevel - half.z), ring(0, half.z - bevel), ring(bevel, half.z)});
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    const float y = height / 2, inner = radius - bevel;
    // The profile runs from the axis out along the bottom, up and back in, which makes it face
    // outward. A crease of 65 blends a 45 degree bevel into the ends and sides but keeps a plain
    // 90 degree rim sharp.
    return Lathe({{0, -y}, {inner, -y}, {radius, bevel - y}, {radius, y - bevel}, {inner, y}, {0, y}}, sides, 65);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    const float y = height / 2;
    return Lathe({{0, -y}, {bottomRadius, -y}, {topRadius, y}, {0, y}}, sides, 65);
}

Shape Sphere(float radius, int sides) {
    Shape sphere = Lathe(Arc({}, radius, -90, 90, std::max(sides / 2, 2)), sides, 180);
    // The centre is at the origin, so the position gives the exact normal in place of the averaged
    // one.
    for (Shape::Vertex& vertex : sphere.vertices) vertex.normal = Normalize(vertex.position);
    return sphere;
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    // The arc's last point repeats its first, which closes the tube.
    return Lathe(Arc({radius, 0}, tubeRadius, 0, 360, tubeSides), sides, 100);
}

Shape Grid(Vec2 size, Int2 cells) {
    Rows rows(cells.y + 1);
    for (int row = 0; row <= cells.y; ++row) {
        for (int i = 0; i <= cells.x; ++i) {
            rows[row].emplace_back((Share(i, cells.x) - 0.5f) * size.x, 0, (Share(row, cells.y) - 0.5f) * size.y);
        }
    }
    // Rows along x that advance in z face down, so the flip turns the grid up.
    return Stitch(rows).Flip().SmoothNormals();
}

}  // namespace vantrel::Solids
