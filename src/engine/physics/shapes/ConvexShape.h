#pragma once

#include <vector>

#include "engine/physics/shapes/CollisionShape.h"

namespace vantrel {

/// One convex piece, or the union of several.
class ConvexShape : public CollisionShape {
public:
    explicit ConvexShape(Convex piece) : ConvexShape(std::vector{std::move(piece)}) {}
    explicit ConvexShape(std::vector<Convex> pieces);

    std::span<const Convex> SolidPieces() const override { return _pieces; }
    void VisitPieces(const Bounds& region, const PieceVisitor& visit) const override;

private:
    std::optional<RayHit> RaycastLocal(const Ray& ray, float maxDistance) const override;

    std::vector<Convex> _pieces;
};

}  // namespace vantrel
