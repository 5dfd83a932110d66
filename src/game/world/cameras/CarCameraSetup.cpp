/*
 * Describes the rear viewpoint as a field; the look-back flag is left out.
 */
#include "game/world/cameras/CarCameraSetup.h"

namespace vantrel {

void CarCameraSetup::Describe(Fields& fields) {
    fields("lookBack", lookBack);
}

}  // namespace vantrel
