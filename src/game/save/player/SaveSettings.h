#pragma once

#include <array>

#include "game/app/ControllerType.h"
#include "game/common/Units.h"
#include "game/save/ISave.h"
#include "game/world/graphics/GraphicsAntiAliasing.h"

namespace vantrel {

/// Belongs to the device: the one record that the cloud copy leaves out.
class SaveSettings : public SingleSave<SaveSettings> {
public:
    static constexpr std::string_view GROUP = "Settings";
    /// The scales of the settings screen's choices, lowest first.
    static constexpr std::array GRAPHICS_RESOLUTIONS{0.707f, 0.836f, 1.f};

    float masterVolume = 1;
    float musicVolume = 1;
    int drivingCamera = 1;
    UnitsDistance::Type unitsDistanceType = UnitsDistance::Type::Metric;
    UnitsSpeed::Type unitsSpeedType = UnitsSpeed::Type::Metric;
    UnitsPower::Type unitsPowerType = UnitsPower::Type::HP;
    UnitsTorque::Type unitsTorqueType = UnitsTorque::Type::Nm;
    UnitsWeight::Type unitsWeightType = UnitsWeight::Type::Metric;
    ControllerType controllerType = ControllerType::Digital;
    float graphicsResolution = 1;  ///< 0 or less when the graphics were never set up.
    float graphicsViewDistance = 1;
    bool graphicsDynamicShadows = true;
    bool graphicsMotionBlur = true;
    bool graphicsChromaticAberration = true;
    bool graphicsLensFlare = false;
    bool graphicsGlow = true;
    int graphicsMaxFPS = 60;
    GraphicsAntiAliasing graphicsAntiAliasing = GraphicsAntiAliasing::X2;

    void Describe(Fields& fields) override;

private:
    /// A resolution beyond the choices is taken as the nearest one. Far above them, nothing would be drawn.
    void OnRead() override;
};

}  // namespace vantrel
