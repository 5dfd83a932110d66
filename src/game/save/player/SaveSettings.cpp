#include "game/save/player/SaveSettings.h"

#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(SaveSettings);

void SaveSettings::Describe(Fields& fields) {
    fields("masterVolume", masterVolume);
    fields("musicVolume", musicVolume);
    fields("drivingCamera", drivingCamera);
    fields("unitsDistanceType", unitsDistanceType);
    fields("unitsSpeedType", unitsSpeedType);
    fields("unitsPowerType", unitsPowerType);
    fields("unitsTorqueType", unitsTorqueType);
    fields("unitsWeightType", unitsWeightType);
    fields("controllerType", controllerType);
    fields("graphicsResolution", graphicsResolution);
    fields("graphicsViewDistance", graphicsViewDistance);
    fields("graphicsDynamicShadows", graphicsDynamicShadows);
    fields("graphicsMotionBlur", graphicsMotionBlur);
    fields("graphicsChromaticAberration", graphicsChromaticAberration);
    fields("graphicsLensFlare", graphicsLensFlare);
    fields("graphicsGlow", graphicsGlow);
    fields("graphicsMaxFPS", graphicsMaxFPS);
    fields("graphicsAntiAliasing", graphicsAntiAliasing);
}

}  // namespace vantrel
