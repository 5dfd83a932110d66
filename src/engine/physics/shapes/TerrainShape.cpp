/*
 * Finds the triangles of a height field that a region or a ray may touch, by walking only the grid
 * cells beneath it. VisitCells turns a region into cells, and VisitTriangles splits those into two
 * triangles each for both VisitPieces and the ray cast. A ray is walked in stretches, so that a
 * long slanting one does not visit the whole rectangle beneath it.
 */
#include "engine/physics/shapes/TerrainShape.h"

#include "engine/render/terrain/HeightField.h"

namespace vantrel {

TerrainShape::TerrainShape(std::shared_ptr<const HeightField> field) : _field(std::move(field)) {
    _bounds = {Vec3(), _field->size};
}

template <class Function>
void TerrainShape::VisitCells(const Bounds& region, Function visit) const {
    const HeightField& field = *_field;
    const Vec2 cell = field.CellSize();
    const Vec2 lastCell(static_cast<float>(field.CellCount() - 1));
    // With cells 2 wide, a region from 3 to 7 covers cells 1 to 3. A region beside the field is
    // clamped to its border cells, so callers still have to test what they get.
    const Int2 first(glm::clamp(glm::floor(GroundPlane(region.min) / cell), Vec2(), lastCell));
    const Int2 last(glm::clamp(glm::floor(GroundPlane(region.max) / cell), Vec2(), lastCell));
    const auto corner = [&](int x, int z) {
        return Vec3(x, field.heights.At(x, z), z) * Vec3(cell.x, field.size.y, cell.y);
    };

    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!visit(x, z, corner(x, z), corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1))) return;
        }
    }
}

template <class Function>
void TerrainShape::VisitTriangles(const Bounds& region, Function visit) const {
    VisitCells(region, [&](int x, int z, Vec3 near, Vec3 right, Vec3 ahead, Vec3 far) {
        const auto [lowest, highest] = std::minmax({near.y, right.y, ahead.y, far.y});
        if (highest < region.min.y || lowest > region.max.y || _field->IsHole(x, z)) return true;
        // Both triangles are wound so that their normals point upwards, and share the edge from
        // right to ahead.
        visit(near, ahead, right);
        visit(right, ahead, far);
        return true;
    });
}

bool TerrainShape::LiesAbove(const Bounds& region) const {
    bool isAbove = true;
    VisitCells(region, [&](int, int, Vec3 near, Vec3 right, Vec3 ahead, Vec3 far) {
        isAbove = std::max({near.y, right.y, ahead.y, far.y}) < region.min.y;
        return isAbove;
    });
    return isAbove;
}

void TerrainShape::VisitPieces(const Bounds& region, const PieceVisitor& visit) const {
    Convex triangle;
    VisitTriangles(region, [&](Vec3 a, Vec3 b, Vec3 c) {
        triangle.SetTriangle(a, b, c, false);
        if (triangle.bounds.Overlaps(region)) visit(triangle);
    });
}

std::optional<RayHit> TerrainShape::RaycastLocal(const Ray& ray, float maxDistance) const {
    // The length of ray that crosses one cell's width: 4 for cells 2 wide and a ground part of
    // 0.5. The lower limit keeps it finite for an upright ray.
    const float stride = _field->CellSize().x / std::max(Length(Flatten(ray.direction)), 0.001f);
    // A short ray that passes over every cell beneath its whole way passes over every cell beneath each stretch of it.
    constexpr float FEW_STRIDES = 4;
    Bounds way;
    way.Include(ray.origin);
    way.Include(ray.At(maxDistance));
    if (maxDistance <= FEW_STRIDES * stride && LiesAbove(way.Grown(0.001f))) return std::nullopt;

    std::optional<RayHit> nearest;
    // A triangle may be hit beyond the current stretch, so the walk goes on until a stretch starts
    // past the nearest hit.
    for (float start = 0; start <= (nearest ? nearest->distance : maxDistance); start += stride) {
        Bounds stretch;
        stretch.Include(ray.At(start));
        stretch.Include(ray.At(std::min(start + stride, maxDistance)));
        VisitTriangles(stretch.Grown(0.001f),
                       [&](Vec3 a, Vec3 b, Vec3 c) { RaycastTriangle(ray, maxDistance, a, b, c, nearest); });
    }
    return nearest;
}

}  // namespace vantrel
