/*
 * Names the fields of a vehicle's camera views for `Fields`, where only the list of views is
 * `Required`.
 */
#include "kit/vehicle/camera/VehicleViews.h"

namespace vantrel {

REGISTER_TYPE(VehicleViews);

void VehicleView::Describe(Fields& fields) {
    fields("distance", distance);
    fields("height", height);
    fields("tilt", tilt);
    fields("mount", mount);
    fields("rearMount", rearMount);
}

void VehicleViews::Describe(Fields& fields) {
    fields("views", views, Required);
}

}  // namespace vantrel
