#pragma once

#include <vector>

#include "engine/physics/shapes/CollisionShape.h"

namespace vantrel {

/// One convex piece, or the union of several. A union of many, such as the walls along a road, keeps a tree of its
/// pieces, so that a ray or a region is tested only against those near it.
class ConvexShape : public CollisionShape {
public:
    explicit ConvexShape(Convex piece) : ConvexShape(std::vector{std::move(piece)}) {}
    explicit ConvexShape(std::vector<Convex> pieces);

    std::span<const Convex> SolidPieces() const override { return _pieces; }
    void VisitPieces(const Bounds& region, const PieceVisitor& visit) const override;

private:
    /// A leaf holds `count` pieces of `_order` from `first`; a branch's first child comes next, its second at `second`.
    struct Branch {
        Bounds bounds;  ///< Around the pieces' bounds as grown for rays.
        int first = 0, count = 0, second = 0;
    };

    std::optional<RayHit> RaycastLocal(const Ray& ray, float maxDistance) const override;
    std::optional<RayHit> RaycastLocalNear(const Ray& ray, float maxDistance, NearbyParts& nearby) const override;
    /// Tests the pieces in the order given, which must be that of `_pieces`.
    template <class Indices>
    std::optional<RayHit> RaycastPieces(const Ray& ray, float maxDistance, const Indices& indices) const;

    int Build(int begin, int end);
    /// In the order of `_pieces`, at least those whose bounds as grown for rays overlap the region.
    void Collect(const Bounds& region, std::vector<int>& found) const;
    void CollectBelow(int index, const Bounds& region, std::vector<int>& found) const;

    std::vector<Convex> _pieces;
    std::vector<int> _order;
    std::vector<Branch> _branches;  ///< None for a few pieces.
};

}  // namespace vantrel
