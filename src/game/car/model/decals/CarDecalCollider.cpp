/*
 * Fits a box collider around the loaded model's body, and fits it again whenever the loader
 * reports a finished load.
 */
#include "game/car/model/decals/CarDecalCollider.h"

#include "engine/physics/PrimitiveColliders.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarModelBodywork.h"

namespace vantrel {

REGISTER_TYPE(CarDecalCollider);

void CarDecalCollider::RefreshCollider() {
    const Ref<CarModel>& model = _loader->loadedModel();
    // Until there is a body, the box keeps the size it has.
    if (!model || !model->bodywork) return;
    const Bounds bounds = model->bodywork->GetRenderersLocalBounds();
    _boxCollider->SetCenter(bounds.Center());
    _boxCollider->SetSize(bounds.Size());
}

void CarDecalCollider::OnCreate() {
    _loader = GetNode().InParents<CarModelLoader>();
    Node& box = Node::Create("CarDecalCollider", _loader->GetNode());
    box.SetActive(false);
    _boxCollider = box.Add<BoxCollider>();
    _boxCollider->SetEnabled(false);
}

void CarDecalCollider::OnEnable() {
    // A model that finished loading before this was enabled raised its event unheard, so the box
    // is fitted here too.
    RefreshCollider();
    Listen(_loader->onCarModelLoadFinished, &CarDecalCollider::RefreshCollider);
}

}  // namespace vantrel
