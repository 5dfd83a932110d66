/*
 * Darkens the vertices of a model by how much of the sky its surroundings cut off. The constructor
 * copies the triangles and sorts them into a tree of boxes kept in one flat list, and Cast walks
 * that list for the nearest hit within a limit. BakeOcclusion sends a fixed set of rays from each
 * vertex and multiplies its alpha by the result, so a second bake darkens further.
 */
#include "tools/bake/model/Occlusion.h"

namespace vantrel {
namespace {

constexpr int LEAF_SIZE = 4;

/// Every vertex uses the same directions, so neighbours agree and there is no noise. They are mirrored across x, so
/// that both sides of a model come out alike.
std::vector<Vec3> EvenDirections() {
    // Even steps in x cut a sphere into bands of equal area, and the golden angle between steps
    // keeps the points from lining up. With 48 steps x runs from 0.0104 to 0.9896, and the
    // mirrored copies make 96 unit vectors.
    constexpr int HALF = 48;
    std::vector<Vec3> directions;
    for (int i = 0; i < HALF; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / HALF;
        const float angle = static_cast<float>(i) * PI * (3 - std::sqrt(5.f));
        const Vec2 around = Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - x * x);
        directions.emplace_back(x, around);
        directions.emplace_back(-x, around);
    }
    return directions;
}

}  // namespace

RayCaster::RayCaster(const Shape& shape) {
    for (const Shape::Triangle& triangle : shape.triangles) {
        const auto at = [&](int i) { return shape.vertices[triangle.corners[i]].position; };
        _faces.push_back({at(0), at(1) - at(0), at(2) - at(0)});
    }
    if (!_faces.empty()) Build(0, static_cast<int>(_faces.size()));
}

void RayCaster::Build(int first, int count) {
    const auto begin = _faces.begin() + first, end = begin + count;
    const auto center = [](const Face& face) { return face.corner + (face.side1 + face.side2) / 3.f; };
    Bounds bounds, centers;
    for (const Face& face : std::ranges::subrange(begin, end)) {
        for (const Vec3& side : {Vec3(), face.side1, face.side2}) bounds.Include(face.corner + side);
        centers.Include(center(face));
    }
    // An index is kept, not a reference, because the recursion below grows the list and may move
    // it.
    const size_t index = _branches.size();
    _branches.push_back({bounds.Grown(1e-5f), first, count <= LEAF_SIZE ? count : 0});
    if (count <= LEAF_SIZE) return;

    const Vec3 size = centers.Size();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    // Splitting at the median halves the count whatever the layout: 10 faces give 5 and 5, then
    // leaves of 2 and 3. So the tree stays shallow enough for the 64 waiting places in Cast. Only
    // faces within this range move, which keeps the ranges of the parents valid.
    std::ranges::nth_element(begin, begin + count / 2, end, {}, [&](const Face& face) { return center(face)[axis]; });
    Build(first, count / 2);
    _branches[index].secondChild = static_cast<int>(_branches.size());
    Build(first + count / 2, count - count / 2);
}

std::optional<RayCaster::Hit> RayCaster::Cast(const Ray& ray, float limit) const {
    if (_branches.empty()) return std::nullopt;
    const Vec3 inverse = 1.f / (ray.direction + 1e-20f);
    const Face* nearest = nullptr;
    std::array<int, 64> waiting{0};
    for (int depth = 1; depth > 0;) {
        const int index = waiting[--depth];
        const Branch& branch = _branches[index];
        const Vec3 low = (branch.bounds.min - ray.origin) * inverse, high = (branch.bounds.max - ray.origin) * inverse;
        const Vec3 enter = glm::min(low, high), leave = glm::max(low, high);
        // The ray is in the box between its last entry and its first exit over the three axes. A
        // hit shrinks the limit, so boxes beyond the nearest face so far are skipped.
        if (std::max({enter.x, enter.y, enter.z, 0.f}) > std::min({leave.x, leave.y, leave.z, limit})) continue;
        if (branch.faceCount == 0) {
            waiting[depth++] = branch.secondChild;
            waiting[depth++] = index + 1;
        }
        for (int i = 0; i < branch.faceCount; ++i) {
            const Face& face = _faces[branch.firstFace + i];
            const Vec3 across = Cross(ray.direction, face.side2), offset = ray.origin - face.corner;
            const float determinant = Dot(face.side1, across);
            if (std::abs(determinant) < 1e-14f) continue;
            const Vec3 lever = Cross(offset, face.side1);
            const float u = Dot(offset, across) / determinant, v = Dot(ray.direction, lever) / determinant;
            const float distance = Dot(face.side2, lever) / determinant;
            // The slack in u and v keeps a ray from slipping through the seam between two faces.
            if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f || distance <= 0 || distance >= limit) continue;
            limit = distance;
            nearest = &face;
        }
    }
    if (!nearest) return std::nullopt;
    return Hit{limit, glm::normalize(Cross(nearest->side1, nearest->side2))};
}

void OcclusionSettings::Describe(Fields& fields) {
    fields("reach", reach);
    fields("strength", strength);
    fields("lift", lift);
    fields("ground", ground);
}

void BakeOcclusion(Shape& shape, const RayCaster& occluders, const OcclusionSettings& settings) {
    static const std::vector<Vec3> directions = EvenDirections();
    for (Shape::Vertex& vertex : shape.vertices) {
        const Vec3 origin = vertex.position + vertex.normal * settings.lift;
        float hidden = 0, total = 1e-6f;
        for (const Vec3& direction : directions) {
            const float weight = Dot(direction, vertex.normal);
            if (weight <= 0.1f) continue;
            float distance = settings.reach;
            if (settings.ground && direction.y < 0) {
                // From 0.2 above the floor, a direction with y = -0.5 meets it after 0.4. An
                // origin below the floor gives a negative quotient, which is clamped to 0 and
                // counts as fully hidden.
                distance = Clamp((*settings.ground - origin.y) / direction.y, 0, distance);
            }
            if (const auto hit = occluders.Cast({origin, direction}, distance)) distance = hit->distance;
            // With a reach of 0.5, a hit at 0.25 hides 1 - 0.25 = 0.75 of the weight, and a ray
            // that meets nothing hides 0.
            hidden += weight * (1 - Square(distance / settings.reach));
            total += weight;
        }
        vertex.color.a *= 1 - settings.strength * hidden / total;
    }
}

}  // namespace vantrel
