#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/car/catalogue/config/CarConfigModel.h"
#include "game/car/model/parts/CarModelBodywork.h"

namespace vantrel {

class CarDecalLoader;
class CarModel;
class CarModelLoader;

/// Paints the car that its `CarModelLoader` has built. Each paint slot keeps one material, so a change of colour makes
/// none, and a part that follows the body shares the body's.
///
/// To change a paint: call its `Override`, edit it in `configModel`, and call its `Setup`. After a change of the body's
/// finish the spoiler, the hood and the mirrors need their `Setup` too.
class CarMaterialLoader : public Component {
public:
    /// Makes a configured paint follow `material`.
    static void SetConfigToDefaultMaterial(CarMaterial& config, const CarMaterial& material);
    static void FollowDefaultUnlessChosen(CarMaterial& config, const CarMaterialGroup& group);

    void SetupBodywork();
    void SetupSpoiler();
    void SetupHood();
    void SetupSideViewMirror();
    /// The rims and the brake calipers.
    void SetupFrontWheels();
    void SetupRearWheels();

    void OverrideBodywork1() { Config().bodywork.paint1.isOverride = true; }
    void OverrideBodywork2() { Config().bodywork.paint2.isOverride = true; }
    void OverrideBodyworkWindow() { Config().bodywork.paintWindow.isOverride = true; }
    void OverrideFrontWheel1() { Config().frontWheel.alloyWheel.paint1.isOverride = true; }
    void OverrideFrontWheel2() { Config().frontWheel.alloyWheel.paint2.isOverride = true; }
    void OverrideFrontWheelBrakeCaliper() { Config().frontWheel.brake.caliper.paint.isOverride = true; }
    void OverrideRearWheel1() { Config().rearWheel.alloyWheel.paint1.isOverride = true; }
    void OverrideRearWheel2() { Config().rearWheel.alloyWheel.paint2.isOverride = true; }
    void OverrideRearWheelBrakeCaliper() { Config().rearWheel.brake.caliper.paint.isOverride = true; }
    /// These start from the paint that the part wears.
    void OverrideSpoiler();
    void OverrideHood();
    void OverrideSideViewMirror();

    /// The paint that the part wears; a default one when the car lacks the part.
    CarMaterial GetSpoilerMaterial() const;
    CarMaterial GetHoodMaterial() const;
    CarMaterial GetSideViewMirrorMaterial() const;
    CarMaterial GetBodyworkChildMaterial(const CarMaterial& paintConfig, const CarMaterialGroup& paintGroup) const;

    /// For a car that will not change again. What is on its renderers stays.
    void CleanMemoryAndDisable();

private:
    enum class Slot {
        None,
        Bodywork1,
        Bodywork2,
        BodyworkWindow,
        Spoiler,
        Hood,
        SideViewMirror,
        FrontWheels1,
        FrontWheels2,
        RearWheels1,
        RearWheels2,
    };

    struct MaterialCache {
        std::string materialIdent;
        std::shared_ptr<Material> material;
        ColorHSL color;
        bool isParents = false;  ///< The material belongs to the slot that this one follows.
    };

    static Slot SlotOf(CarModelBodywork::ParentPaintGroup group);

    void OnCreate() override;
    CarConfigModel& Config() const;
    CarModel& Model() const;

    void SetupWheels(bool isFront, Slot slot1, Slot slot2);
    void SetupMaterial(Slot slot, const CarMaterialGroup& group, const CarMaterial& config,
                       Slot parentSlot = Slot::None);
    void UseOwnMaterial(Slot slot, const std::string& finishIdent);

    Ref<CarModelLoader> _modelLoader;
    Ref<CarDecalLoader> _decalLoader;
    std::map<Slot, MaterialCache> _materialCaches;
};

}  // namespace vantrel
