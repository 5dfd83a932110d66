/*
 * Names a paint's finish, colour and override flag for `Fields`.
 */
#include "game/car/catalogue/config/CarMaterial.h"

#include "engine/data/Fields.h"

namespace vantrel {

void CarMaterial::Describe(Fields& fields) {
    fields("isOverride", isOverride);
    fields("ident", ident);
    fields("color", color);
}

}  // namespace vantrel
