#pragma once

#include "engine/scene/Component.h"
#include "game/car/model/parts/CarGeometry.h"
#include "game/car/model/parts/CarMaterialGroup.h"

namespace vantrel {

class CarModelGroundShadow;

// The parts of a wheel are modelled for the right side of the car: the axle lies along x, and +x is outside.

/// A rim.
class CarModelAlloyWheel : public Component {
public:
    CarCylinderBounds rimBounds;
    float brakeOffsetX = 0;  ///< The plane against which the disc sits.
    CarMaterialGroup paintGroup1;
    CarMaterialGroup paintGroup2;

    void Describe(Fields& fields) override;

    bool IsPaintRenderers2Empty() const { return paintGroup2.renderers.empty(); }
    Vec3 GetLocalBrakeAnchorPoint() const { return {brakeOffsetX, 0, 0}; }
    Vec3 GetWorldBrakeAnchorPoint() const { return GetNode().PointToWorld(GetLocalBrakeAnchorPoint()); }
};

class CarModelTire : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    CarCylinderBounds innerBounds;  ///< Where it sits on the rim.
    CarCylinderBounds outerBounds;  ///< The tread.

    void Describe(Fields& fields) override;
};

class CarModelBrakeCaliper : public Component {
public:
    CarMaterialGroup paintGroup;

    void Describe(Fields& fields) override;
};

class CarModelBrakeDisc : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    float anchorOffsetX = 0;  ///< The face that sits against the rim.

    void Describe(Fields& fields) override;

    Vec3 GetLocalAnchorPosition() const { return {anchorOffsetX, 0, 0}; }
    Vec3 GetWorldAnchorPosition() const { return GetNode().PointToWorld(GetLocalAnchorPosition()); }
};

/// One wheel of a car. The model loader fills in its parts and its size.
class CarModelWheel : public Component {
public:
    Ref<Node> dynamicTransform;  ///< Steers and spins, with the rim and the tyre.
    Ref<Node> staticTransform;   ///< Only steers, with the brake.
    Ref<CarModelTire> tire;
    Ref<CarModelAlloyWheel> alloyWheel;
    Ref<CarModelBrakeCaliper> brakeCaliper;
    Ref<CarModelBrakeDisc> brakeDisc;
    Ref<CarModelGroundShadow> shadow;
    Vec3 shadowExpand;
    CarWheelSize size;

    void Describe(Fields& fields) override;

    void CalcShadowTransform();
};

}  // namespace vantrel
