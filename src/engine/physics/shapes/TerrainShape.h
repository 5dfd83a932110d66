#pragma once

#include <memory>

#include "engine/physics/shapes/CollisionShape.h"

namespace vantrel {

class HeightField;

/// The triangles of a height field. They only ever push upwards.
class TerrainShape : public CollisionShape {
public:
    explicit TerrainShape(std::shared_ptr<const HeightField> field);

    void VisitPieces(const Bounds& region, const PieceVisitor& visit) const override;

private:
    std::optional<RayHit> RaycastLocal(const Ray& ray, float maxDistance) const override;

    /// Each cell under the region, with its corners, until `visit` returns false.
    template <class Function>
    void VisitCells(const Bounds& region, Function visit) const;
    template <class Function>
    void VisitTriangles(const Bounds& region, Function visit) const;
    /// Whether every cell under the region lies below it.
    bool LiesAbove(const Bounds& region) const;

    std::shared_ptr<const HeightField> _field;
};

}  // namespace vantrel
