/*
 * Makes the collision shape of a height field and finds the surface material at a point on it. The
 * shape is given the same shared field that `MaterialAt` asks for its layers.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/physics/shapes/TerrainShape.h"
#include "engine/render/terrain/HeightField.h"

namespace vantrel {

REGISTER_TYPE(TerrainCollider);

void TerrainCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("field", _field);
    fields("layerMaterials", layerMaterials);
}

void TerrainCollider::SetField(std::shared_ptr<HeightField> field) {
    _field = std::move(field);
    MarkShapeChanged();
}

const std::shared_ptr<SurfaceMaterial>& TerrainCollider::MaterialAt(Vec3 point) const {
    if (_field && !layerMaterials.empty()) {
        // Only the node's position is taken off, so its rotation and scale do not matter here.
        const size_t layer = _field->MainLayerAt(GroundPlane(point - GetNode().Position()));
        if (layer < layerMaterials.size() && layerMaterials[layer]) return layerMaterials[layer];
    }
    return Collider::MaterialAt(point);
}

std::unique_ptr<CollisionShape> TerrainCollider::BuildShape(Vec3) const {
    // Without a field or cells there is no shape.
    return _field && _field->CellCount() > 0 ? std::make_unique<TerrainShape>(_field) : nullptr;
}

}  // namespace vantrel
