/*
 * Measures a body by its renderers or by its colliders, and answers which wheel sizes an axle can
 * take. Both measurements walk the parts beneath the node, merge their boxes and finish in OrZero,
 * so a body without such parts still yields a usable box. The size queries add no rules of their
 * own: they pick the axle and leave the rest to its CarWheelPosition.
 */
#include "game/car/model/parts/CarModelBodywork.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBoltOns.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/common/ColliderExtension.h"

namespace vantrel {

REGISTER_TYPE(CarModelHood);
REGISTER_TYPE(CarModelSideViewMirror);
REGISTER_TYPE(CarModelBodywork);

namespace {

// Bounds that have included nothing are replaced by a box of no size at the origin, so callers can
// read a centre and a size without testing for emptiness.
Bounds OrZero(const Bounds& bounds) {
    return bounds.IsEmpty() ? Bounds::Around({}, {}) : bounds;
}

}  // namespace

void CarModelHood::Describe(Fields& fields) {
    fields("paintGroup", paintGroup);
}

void CarModelSideViewMirror::Describe(Fields& fields) {
    fields("paintGroup", paintGroup);
}

void CarModelCollider::Describe(Fields& fields) {
    fields("colliders", colliders);
    fields("curbSafeHeight", curbSafeHeight);
}

void CarModelBodywork::Describe(Fields& fields) {
    fields("cameraOnBoard1", cameraOnBoard1);
    fields("cameraOnBoard1Back", cameraOnBoard1Back);
    fields("cameraOnBoard2", cameraOnBoard2);
    fields("cameraOnBoard2Back", cameraOnBoard2Back);
    fields("frontWheelsPosition", frontWheelsPosition);
    fields("rearWheelsPosition", rearWheelsPosition);
    fields("centerOfMassHeight", centerOfMassHeight);
    fields("defaultSuspensionDistance", defaultSuspensionDistance);
    fields("minSuspensionDistance", minSuspensionDistance);
    fields("maxSuspensionDistance", maxSuspensionDistance);
    fields("defaultSpoiler", defaultSpoiler);
    fields("defaultSpoilerParentPaintGroup", defaultSpoilerParentPaintGroup);
    fields("spoilerSurface", spoilerSurface);
    fields("spoilerPosition", spoilerPosition);
    fields("defaultHood", defaultHood);
    fields("defaultHoodParentPaintGroup", defaultHoodParentPaintGroup);
    fields("defaultSideViewMirror", defaultSideViewMirror);
    fields("defaultSideViewParentPaintGroup", defaultSideViewParentPaintGroup);
    fields("defaultMuffler", defaultMuffler);
    fields("enableLeftMuffler", enableLeftMuffler);
    fields("leftMufflerPosition", leftMufflerPosition);
    fields("enableRightMuffler", enableRightMuffler);
    fields("rightMufflerPosition", rightMufflerPosition);
    fields("defaultSplitter", defaultSplitter);
    fields("splitterPosition", splitterPosition);
    fields("defaultRearDiffuser", defaultRearDiffuser);
    fields("rearDiffuserPosition", rearDiffuserPosition);
    fields("isWideKitAvailable", isWideKitAvailable);
    fields("frontWideKitPosition", frontWideKitPosition);
    fields("rearWideKitPosition", rearWideKitPosition);
    // The three sets of lights are the only fields here that are marked as required.
    fields("headlights", headlights, Required);
    fields("tailLights", tailLights, Required);
    fields("reverseLights", reverseLights, Required);
    fields("licensePlatePosition", licensePlatePosition);
    fields("paintGroup1", paintGroup1);
    fields("paintGroup2", paintGroup2);
    fields("windowGroup", windowGroup);
    fields("decalCameraPosition", decalCameraPosition);
    fields("collider", collider);
    fields("shadowBounds", shadowBounds);
}

Bounds CarModelBodywork::GetRenderersLocalBounds() const {
    // Each mesh goes from its own space to the world and from there into the body's, so the result
    // does not depend on where the car stands. With the body at x = 10 and a part at x = 11,
    // neither turned, the part's box is shifted by 1.
    const Mat4 toBody = GetNode().InverseWorldMatrix();
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : GetNode().AllInChildren<MeshRenderer>()) {
        // A renderer without a mesh has no box to add, and reading one would dereference null.
        if (!renderer->mesh) continue;
        // It is the mesh's box that is transformed, not its vertices, so a turned part can count
        // as larger than it is: a 1 m cube turned by 45 degrees about y becomes 1.41 m wide.
        bounds.Include(renderer->mesh->LocalBounds().Transformed(toBody * renderer->GetNode().WorldMatrix()));
    }
    return OrZero(bounds);
}

Bounds CarModelBodywork::GetCollidersLocalBounds() const {
    Bounds bounds;
    for (const Ref<Collider>& part : GetNode().AllInChildren<Collider>()) {
        // Unlike the renderers' boxes, these are merged just as the extension returns them, with
        // no matrix applied here.
        bounds.Include(ColliderExtension::GetLocalBounds(*part));
    }
    return OrZero(bounds);
}

std::vector<CarWheelSize> CarModelBodywork::GetAvailableWheelSizeDiameters(const CarWheelSize& currentSize,
                                                                           bool isFront) const {
    // The front and rear axles have separate limits and default sizes, so the same wheel can get
    // different offers. The present size should come from the axle that is asked about, as its
    // width is carried over.
    return GetWheelsPosition(isFront).GetAvailableWheelSizeDiameters(currentSize);
}

std::vector<CarWheelSize> CarModelBodywork::GetAvailableWheelSizeWidths(const CarWheelSize& currentSize,
                                                                        bool isFront) const {
    // Here the rim is carried over instead, and the present width is among the results even when
    // it lies outside the axle's limits.
    return GetWheelsPosition(isFront).GetAvailableWheelSizeWidths(currentSize);
}

}  // namespace vantrel
