/*
 * Registers the surface material type and passes its properties to `Fields` under their names,
 * without computing or checking anything.
 */
#include "engine/physics/SurfaceMaterial.h"

#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(SurfaceMaterial);

void SurfaceMaterial::Describe(Fields& fields) {
    fields("kind", kind);
    fields("friction", friction);
    fields("bounce", bounce);
    fields("tireGrip", tireGrip);
    fields("tireDrag", tireDrag);
    fields("dustColor", dustColor);
}

}  // namespace vantrel
