#include "engine/physics/shapes/ConvexShape.h"

namespace vantrel {

ConvexShape::ConvexShape(std::vector<Convex> pieces) : _pieces(std::move(pieces)) {
    for (const Convex& piece : _pieces) _bounds.Include(piece.bounds);
}

void ConvexShape::VisitPieces(const Bounds& region, const PieceVisitor& visit) const {
    for (const Convex& piece : _pieces) {
        if (piece.bounds.Overlaps(region)) visit(piece);
    }
}

std::optional<RayHit> ConvexShape::RaycastLocal(const Ray& ray, float maxDistance) const {
    // A piece is only hit within its bounds, which are quicker to miss than its faces. The margin leaves rounding to
    // the piece's own test.
    constexpr float MARGIN = 0.05f;
    std::optional<RayHit> nearest;
    for (const Convex& piece : _pieces) {
        const float within = nearest ? nearest->distance : maxDistance;
        if (_pieces.size() > 1) {
            const std::optional<float> entry = piece.bounds.Grown(MARGIN).Intersect(ray);
            if (!entry || *entry > within + MARGIN) continue;
        }
        if (auto hit = piece.Raycast(ray, within)) nearest = std::move(hit);
    }
    return nearest;
}

}  // namespace vantrel
