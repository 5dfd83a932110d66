#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace vantrel {

class HeightField;

/// The ground of a height field, with its corner at the node. It follows the field's heights as they change.
class TerrainCollider : public Collider {
public:
    /// One for each splat of the field. Where the strongest splat has none, `material` applies.
    std::vector<std::shared_ptr<SurfaceMaterial>> layerMaterials;

    void SetField(std::shared_ptr<HeightField> field);
    const std::shared_ptr<SurfaceMaterial>& MaterialAt(Vec3 point) const override;

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const override;

    std::shared_ptr<HeightField> _field;
};

}  // namespace vantrel
