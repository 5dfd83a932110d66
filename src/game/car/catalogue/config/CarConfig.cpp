/*
 * Describes the three halves of a car's setup under their save keys.
 */
#include "game/car/catalogue/config/CarConfig.h"

#include "engine/data/Fields.h"

namespace vantrel {

void CarConfig::Describe(Fields& fields) {
    fields("model", model);
    fields("decal", decal);
    fields("tune", tune);
}

}  // namespace vantrel
