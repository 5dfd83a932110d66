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
    std::optional<RayHit> nearest;
    for (const Convex& piece : _pieces) {
        if (auto hit = piece.Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = std::move(hit);
    }
    return nearest;
}

}  // namespace vantrel
