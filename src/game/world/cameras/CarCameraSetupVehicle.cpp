/*
 * Moves a car's camera points onto the anchors of its loaded body and pulls the views out for a
 * large one. The work starts when the `CarModelLoader` beside it reports a finished model, and
 * ends with an event that carries the car.
 */
#include "game/world/cameras/CarCameraSetupVehicle.h"

#include "engine/physics/Collider.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/common/ColliderExtension.h"
#include "game/driving/CarPhysics.h"
#include "kit/vehicle/camera/VehicleViews.h"

namespace vantrel {
namespace {

/// The body for which the views are authored, in metres from its origin.
constexpr float USUAL_REAR = -2, USUAL_TOP = 1.5f;

// Only the position is taken over; the point keeps its own rotation.
void Place(Node& point, const Node& anchor) {
    point.SetPosition(anchor.Position());
    point.SetActive(true);
}

}  // namespace

REGISTER_TYPE(CarCameraSetupVehicle);

void CarCameraSetupVehicle::Describe(Fields& fields) {
    CarCameraSetup::Describe(fields);
    fields("cameraOnBoard1", cameraOnBoard1, Required);
    fields("cameraOnBoard1Back", cameraOnBoard1Back, Required);
    fields("cameraOnBoard2", cameraOnBoard2, Required);
    fields("cameraOnBoard2Back", cameraOnBoard2Back, Required);
}

void CarCameraSetupVehicle::OnEnable() {
    if (const Ref<CarModelLoader> loader = Get<CarModelLoader>()) {
        Listen(loader->onCarModelLoadFinished, &CarCameraSetupVehicle::OnCarModelLoadFinished);
    }
}

void CarCameraSetupVehicle::OnCarModelLoadFinished(CarModel& model) {
    const CarModelBodywork& bodywork = *model.bodywork;
    Place(*cameraOnBoard1, *bodywork.cameraOnBoard1);
    Place(*cameraOnBoard1Back, *bodywork.cameraOnBoard1Back);
    Place(*cameraOnBoard2, *bodywork.cameraOnBoard2);
    Place(*cameraOnBoard2Back, *bodywork.cameraOnBoard2Back);
    WidenViews(bodywork);
    // Must stay last: `VehicleCameraSetup` switches its controller off and on at this event, and
    // the views have to be widened by then.
    onSetupFinished(*GetNode().InParents<CarPhysics>());
}

void CarCameraSetupVehicle::WidenViews(const CarModelBodywork& bodywork) {
    float rear = 0, top = 0;
    for (const Ref<Collider>& collider : bodywork.collider.colliders) {
        const Bounds bounds = ColliderExtension::GetLocalBounds(*collider);
        rear = std::min(rear, bounds.min.z);
        top = std::max(top, bounds.max.y);
    }
    // No collider, or none that reaches above the origin, gives no usable size.
    if (top <= 0) return;

    for (VehicleView& view : Get<VehicleViews>()->views) {
        // A body that reaches back to -2.4 and up to 1.8 adds 0.4 to the distance and 0.3 to the
        // height; a smaller one adds 0, so the views are not drawn closer.
        view.distance += std::max(0.f, USUAL_REAR - rear);
        view.height += std::max(0.f, top - USUAL_TOP);
    }
}

}  // namespace vantrel
