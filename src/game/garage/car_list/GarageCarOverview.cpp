/*
 * Opens the car overview at a touch or through the `OpenOverview` method that it exposes by name.
 */
#include "game/garage/car_list/GarageCarOverview.h"

#include "game/common/TouchScreenHandler.h"
#include "game/garage/Garage.h"

namespace vantrel {

REGISTER_TYPE(GarageCarOverview);
REGISTER_TYPE(GarageCarOverviewListener);

void GarageCarOverviewListener::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("from", from);
    fields.Method("OpenOverview", this, &GarageCarOverviewListener::OpenOverview);
}

void GarageCarOverviewListener::OnEnable() {
    Listen(TouchScreenHandler::OnTouchDown, &GarageCarOverviewListener::OpenOverview);
}

void GarageCarOverviewListener::OpenOverview() {
    // Noted before the garage is told, so that whatever responds to the call already finds the
    // right screen to return to.
    lastFrom = from;
    garage->OnOverviewCarButtonPressed();
}

}  // namespace vantrel
