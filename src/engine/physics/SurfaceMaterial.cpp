#include "engine/physics/SurfaceMaterial.h"

#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(SurfaceMaterial);

const SurfaceMaterial& SurfaceMaterial::Default() {
    static const SurfaceMaterial material;
    return material;
}

void SurfaceMaterial::Describe(Fields& fields) {
    fields("kind", kind);
    fields("friction", friction);
    fields("bounce", bounce);
    fields("tireGrip", tireGrip);
    fields("tireDrag", tireDrag);
    fields("dustColor", dustColor);
}

}  // namespace vantrel
