/*
 * Remembers the glass materials of a lamp at creation and puts them back on request.
 */
#include "game/car/model/lights/CarModelLamp.h"

#include "engine/render/MeshRenderer.h"

namespace vantrel {

void CarModelLamp::Describe(Fields& fields) {
    fields("glassRenderers", glassRenderers);
}

void CarModelLamp::SetupDefaultGlassMaterials() {
    // Pairs the lists by index, so glassRenderers must keep its order and not shrink after
    // OnCreate.
    for (size_t i = 0; i < _glassDefaultMaterials.size(); ++i)
        glassRenderers[i]->SetMaterial(_glassDefaultMaterials[i]);
}

void CarModelLamp::OnCreate() {
    for (const Ref<MeshRenderer>& glass : glassRenderers) _glassDefaultMaterials.push_back(glass->GetMaterial());
}

}  // namespace vantrel
