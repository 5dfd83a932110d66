/*
 * Puts one material on a whole list of renderers: either the one given, or a copy of what the
 * first renderer wears.
 */
#include "game/car/model/parts/CarMaterialGroup.h"

#include "engine/render/MeshRenderer.h"

namespace vantrel {

void SetMaterial(const MeshRenderers& renderers, const std::shared_ptr<Material>& material) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetMaterial(material);
}

void CarMaterialGroup::Describe(Fields& fields) {
    fields("renderers", renderers);
    fields("material", material);
}

void CarMaterialGroup::CopyMaterial() const {
    if (renderers.empty()) return;
    // If the first renderer has no material, the whole group is left as it is.
    if (const std::shared_ptr<Material> shared = renderers.front()->GetMaterial())
        SetMaterial(renderers, shared->Copy());
}

}  // namespace vantrel
