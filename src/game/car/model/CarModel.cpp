/*
 * Answers questions about the assembled car by reading the parts in its slots, so apart from
 * `Describe` these methods need a body in place.
 */
#include "game/car/model/CarModel.h"

#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelGroundShadow.h"

namespace vantrel {

REGISTER_TYPE(CarModel);

void CarModel::Describe(Fields& fields) {
    fields("shadow", shadow, Required);
    fields("shadowExpand", shadowExpand);
}

float CarModel::GetMaxWheelRadiusUnits() const {
    return std::max(bodywork->frontWheelsPosition.defaultWheelSize.GetTotalRadiusUnits(),
                    bodywork->rearWheelsPosition.defaultWheelSize.GetTotalRadiusUnits());
}

MeshRenderers CarModel::GetAllDecalRenderers() const {
    MeshRenderers all;
    const auto add = [&](const CarMaterialGroup& group) {
        all.insert(all.end(), group.renderers.begin(), group.renderers.end());
    };
    add(bodywork->paintGroup1);
    add(bodywork->paintGroup2);
    // A car may lack these two, whereas the body is taken as present.
    if (hood) add(hood->paintGroup);
    if (sideViewMirror) add(sideViewMirror->paintGroup);
    return all;
}

Bounds CarModel::GetLocalShadowBounds() const {
    return bodywork->shadowBounds;
}

void CarModel::CalcShadowTransform() {
    const Bounds bounds = GetLocalShadowBounds();
    shadow->GetNode().SetLocalPosition(bounds.Center());
    // The expansion counts for the whole size, with the centre unchanged: 0.2 on an axis moves
    // each of its two edges out by 0.1.
    shadow->SetSize(bounds.Size() + shadowExpand);
}

}  // namespace vantrel
