/*
 * Lists the fields of a wheel and its parts for the type system, and sizes the shadow under the
 * tyre. The wheel brings the parts together, and the shadow is worked out from the tyre's position
 * and the wheel's size.
 */
#include "game/car/model/parts/CarModelWheel.h"

#include "engine/render/MeshRenderer.h"
#include "game/car/model/parts/CarModelGroundShadow.h"

namespace vantrel {

REGISTER_TYPE(CarModelAlloyWheel);
REGISTER_TYPE(CarModelTire);
REGISTER_TYPE(CarModelBrakeCaliper);
REGISTER_TYPE(CarModelBrakeDisc);
REGISTER_TYPE(CarModelWheel);

namespace {

/// Metres.
constexpr float SHADOW_BESIDE_TIRE = 0.08f;

}  // namespace

void CarModelAlloyWheel::Describe(Fields& fields) {
    fields("rimBounds", rimBounds);
    fields("brakeOffsetX", brakeOffsetX);
    fields("paintGroup1", paintGroup1);
    fields("paintGroup2", paintGroup2);
}

void CarModelTire::Describe(Fields& fields) {
    fields("meshRenderer", meshRenderer, Required);
    fields("innerBounds", innerBounds);
    fields("outerBounds", outerBounds);
}

void CarModelBrakeCaliper::Describe(Fields& fields) {
    fields("paintGroup", paintGroup);
}

void CarModelBrakeDisc::Describe(Fields& fields) {
    fields("meshRenderer", meshRenderer, Required);
    fields("anchorOffsetX", anchorOffsetX);
}

void CarModelWheel::Describe(Fields& fields) {
    fields("dynamicTransform", dynamicTransform, Required);
    fields("staticTransform", staticTransform, Required);
    fields("tire", tire);
    fields("alloyWheel", alloyWheel);
    fields("brakeCaliper", brakeCaliper);
    fields("brakeDisc", brakeDisc);
    fields("shadow", shadow, Required);
    fields("shadowExpand", shadowExpand);
    fields("size", size);
}

// Needs `tire` and `size` to be set, and has to be called again when the size changes.
void CarModelWheel::CalcShadowTransform() {
    const float radius = size.GetTotalRadiusUnits();
    // World up is used, not the wheel's own, so the shadow's node sits straight below the axle at
    // the bottom of the tyre even when the wheel leans.
    shadow->GetNode().SetPosition(tire->GetNode().Position() - UP * radius);
    // The margin is shared by both sides, 0.04 m each. A tyre 0.2 m wide with a radius of 0.33 m
    // gives a box of 0.28 by 0.33 by 0.66, before `shadowExpand` is added.
    shadow->SetSize(Vec3(size.GetWidthUnits() + SHADOW_BESIDE_TIRE, radius, 2 * radius) + shadowExpand);
}

}  // namespace vantrel
