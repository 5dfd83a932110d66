#pragma once

#include "engine/scene/Component.h"
#include "game/car/model/parts/CarGeometry.h"
#include "game/car/model/parts/CarPartPositions.h"

namespace vantrel {

class CarModelHeadlight;
class CarModelMuffler;
class CarModelRearDiffuser;
class CarModelReverseLight;
class CarModelSplitter;
class CarModelSpoiler;
class CarModelTailLight;

class CarModelHood : public Component {
public:
    CarMaterialGroup paintGroup;

    void Describe(Fields& fields) override;
};

class CarModelSideViewMirror : public Component {
public:
    CarMaterialGroup paintGroup;

    void Describe(Fields& fields) override;
};

struct CarModelCollider {
    std::vector<Ref<Collider>> colliders;
    float curbSafeHeight = 0.2f;  ///< Metres. In a mission the colliders are flattened to this height from below.

    void Describe(Fields& fields);
};

/// The top of a body's template: everything that says how the other parts fit it. Its origin is on the ground.
class CarModelBodywork : public Component {
public:
    /// The paint that a part takes until the player gives it its own.
    enum class ParentPaintGroup { PaintGroupBodywork1 = 0, PaintGroupBodywork2 = 1, PaintGroupWindow = 10 };

    Ref<Node> cameraOnBoard1;
    Ref<Node> cameraOnBoard1Back;
    Ref<Node> cameraOnBoard2;
    Ref<Node> cameraOnBoard2Back;

    CarWheelPosition frontWheelsPosition;
    CarWheelPosition rearWheelsPosition;
    float centerOfMassHeight = 0;  ///< Metres, like the three below.
    float defaultSuspensionDistance = 0.2f;
    float minSuspensionDistance = 0.1f;
    float maxSuspensionDistance = 0.2f;

    Ref<CarModelSpoiler> defaultSpoiler;
    ParentPaintGroup defaultSpoilerParentPaintGroup = ParentPaintGroup::PaintGroupBodywork1;
    Ref<MeshRenderer> spoilerSurface;  ///< What a spoiler stands on. It may be on an inactive node.
    SpoilerPosition spoilerPosition;

    Ref<CarModelHood> defaultHood;
    ParentPaintGroup defaultHoodParentPaintGroup = ParentPaintGroup::PaintGroupBodywork1;
    Ref<CarModelSideViewMirror> defaultSideViewMirror;
    ParentPaintGroup defaultSideViewParentPaintGroup = ParentPaintGroup::PaintGroupBodywork1;

    Ref<CarModelMuffler> defaultMuffler;
    bool enableLeftMuffler = true;
    MufflerPosition leftMufflerPosition;
    bool enableRightMuffler = false;
    MufflerPosition rightMufflerPosition;

    Ref<CarModelSplitter> defaultSplitter;
    SplitterPosition splitterPosition;
    Ref<CarModelRearDiffuser> defaultRearDiffuser;
    RearDiffuserPosition rearDiffuserPosition;

    bool isWideKitAvailable = true;
    WideKitPosition frontWideKitPosition;
    WideKitPosition rearWideKitPosition;

    Ref<CarModelHeadlight> headlights;
    Ref<CarModelTailLight> tailLights;
    Ref<CarModelReverseLight> reverseLights;
    LicensePlatePosition licensePlatePosition;

    CarMaterialGroup paintGroup1;
    CarMaterialGroup paintGroup2;
    CarMaterialGroup windowGroup = CarMaterialGroup::CreateDefaultWindow();
    CarDecalCameraPosition decalCameraPosition;

    CarModelCollider collider;
    Bounds shadowBounds = Bounds::Around({0, 0.5f, 0}, {1.8f, 1, 4});  ///< Also frames the car's picture.

    void Describe(Fields& fields) override;

    bool IsBodyworkRenderers2Empty() const { return paintGroup2.renderers.empty(); }
    /// Around everything on the body, wheels and bolt-ons included.
    Bounds GetRenderersLocalBounds() const;
    Bounds GetCollidersLocalBounds() const;

    const CarWheelPosition& GetWheelsPosition(bool isFront) const {
        return isFront ? frontWheelsPosition : rearWheelsPosition;
    }
    const WideKitPosition& GetWideKitPosition(bool isFront) const {
        return isFront ? frontWideKitPosition : rearWideKitPosition;
    }
    std::vector<CarWheelSize> GetAvailableWheelSizeDiameters(const CarWheelSize& currentSize, bool isFront) const;
    std::vector<CarWheelSize> GetAvailableWheelSizeWidths(const CarWheelSize& currentSize, bool isFront) const;
};

}  // namespace vantrel
