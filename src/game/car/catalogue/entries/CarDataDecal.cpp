/*
 * Registers the vinyl picture type and names its members for `Fields`, with ident and texture
 * required.
 */
#include "game/car/catalogue/entries/CarDataDecal.h"

namespace vantrel {

REGISTER_TYPE(CarDataDecal);

void CarDataDecal::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("group", group);
    fields("asset", asset, Required);
    fields("icon", icon);
    fields("mirrorWhenSimmetry", mirrorWhenSimmetry);
    fields("isColored", isColored);
}

}  // namespace vantrel
