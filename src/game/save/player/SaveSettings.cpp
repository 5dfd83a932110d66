/*
 * Describes the device's settings by name to the save system, and after a read brings a graphics
 * resolution that is out of range back to the nearest end of the offered scales.
 */
#include "game/save/player/SaveSettings.h"

#include "engine/core/Log.h"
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

namespace vantrel {

// Only the two ends are enforced: 0.5 becomes 0.707 and 3 becomes 1, while 0.9 stays as it is
// although it is none of the choices.
void SaveSettings::OnRead() {
    // 0 and below stand for graphics that were never set up, which the start-up then does.
    if (graphicsResolution <= 0) return;
    // Front and back are the ends of the range only because the array is sorted lowest first.
    const float lowest = GRAPHICS_RESOLUTIONS.front(), highest = GRAPHICS_RESOLUTIONS.back();
    if (graphicsResolution >= lowest && graphicsResolution <= highest) return;
    // A value that is not a number fails every comparison above, and so ends up as the highest
    // scale.
    const float clamped = graphicsResolution < lowest ? lowest : highest;
    Log::Warning("[SaveSettings] The graphics resolution reads {}, and is taken as {}", graphicsResolution, clamped);
    graphicsResolution = clamped;
}

}  // namespace vantrel
