#include "engine/physics/shapes/TerrainShape.h"

#include "engine/render/terrain/HeightField.h"

namespace vantrel {

TerrainShape::TerrainShape(std::shared_ptr<const HeightField> field) : _field(std::move(field)) {
    _bounds = {Vec3(), _field->size};
}

template <class Function>
void TerrainShape::VisitTriangles(const Bounds& region, Function visit) const {
    const HeightField& field = *_field;
    const Vec2 cell = field.CellSize();
    const Vec2 lastCell(static_cast<float>(field.CellCount() - 1));
    const Int2 first(glm::clamp(glm::floor(GroundPlane(region.min) / cell), Vec2(), lastCell));
    const Int2 last(glm::clamp(glm::floor(GroundPlane(region.max) / cell), Vec2(), lastCell));
    const auto corner = [&](int x, int z) {
        return Vec3(x, field.heights.At(x, z), z) * Vec3(cell.x, field.size.y, cell.y);
    };

    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 near = corner(x, z), right = corner(x + 1, z), ahead = corner(x, z + 1);
            const Vec3 far = corner(x + 1, z + 1);
            const auto [lowest, highest] = std::minmax({near.y, right.y, ahead.y, far.y});
            if (highest < region.min.y || lowest > region.max.y || field.IsHole(x, z)) continue;
            visit(near, ahead, right);
            visit(right, ahead, far);
        }
    }
}

void TerrainShape::VisitPieces(const Bounds& region, const PieceVisitor& visit) const {
    Convex triangle;
    VisitTriangles(region, [&](Vec3 a, Vec3 b, Vec3 c) {
        triangle.SetTriangle(a, b, c, false);
        if (triangle.bounds.Overlaps(region)) visit(triangle);
    });
}

std::optional<RayHit> TerrainShape::RaycastLocal(const Ray& ray, float maxDistance) const {
    const float stride = _field->CellSize().x / std::max(Length(Flatten(ray.direction)), 0.001f);
    std::optional<RayHit> nearest;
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
