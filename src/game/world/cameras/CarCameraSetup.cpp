#include "game/world/cameras/CarCameraSetup.h"

namespace vantrel {

REGISTER_TYPE(CarCameraSetup);

void CarCameraSetup::Describe(Fields& fields) {
    fields("lookBack", lookBack);
}

}  // namespace vantrel
