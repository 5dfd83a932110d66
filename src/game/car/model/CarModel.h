#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "game/car/model/parts/CarMaterialGroup.h"

namespace vantrel {

class CarModelBodywork;
class CarModelGroundShadow;
class CarModelHood;
class CarModelLicensePlate;
class CarModelMuffler;
class CarModelRearDiffuser;
class CarModelSideViewMirror;
class CarModelSplitter;
class CarModelSpoiler;
class CarModelWheel;

/// The visible car. `CarModelLoader` fills in the parts; the car may lack any but the body and the wheels.
class CarModel : public Component {
public:
    Ref<CarModelBodywork> bodywork;
    Ref<CarModelSpoiler> spoiler;
    std::vector<Ref<CarModelMuffler>> mufflers;
    Ref<CarModelSplitter> splitter;
    Ref<CarModelRearDiffuser> rearDiffuser;
    Ref<CarModelLicensePlate> licensePlate;
    Ref<CarModelHood> hood;
    Ref<CarModelSideViewMirror> sideViewMirror;
    Ref<CarModelWheel> frontLeftWheel;
    Ref<CarModelWheel> frontRightWheel;
    Ref<CarModelWheel> rearLeftWheel;
    Ref<CarModelWheel> rearRightWheel;

    Ref<CarModelGroundShadow> shadow;
    Vec3 shadowExpand;  ///< Metres, added to the size of the body's `shadowBounds`.

    void Describe(Fields& fields) override;

    /// Front left, front right, rear left, rear right.
    std::array<Ref<CarModelWheel>, 4> GetWheels() const {
        return {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel};
    }
    /// Of the body's default wheels, so that a change of rims leaves the gearing alone.
    float GetMaxWheelRadiusUnits() const;
    /// Those that vinyls are projected onto.
    MeshRenderers GetAllDecalRenderers() const;

    Bounds GetLocalShadowBounds() const;
    void CalcShadowTransform();
};

}  // namespace vantrel
