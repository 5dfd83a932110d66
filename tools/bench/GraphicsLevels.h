#pragma once

#include "game/save/player/SaveSettings.h"
#include "game/world/graphics/GraphicsSettings.h"

namespace vantrel {

/// Levels of the graphics options, each laid over the one before.
namespace GraphicsLevels {

inline void SwitchEffectsOff(SaveSettings& settings) {
    settings.graphicsGlow = settings.graphicsMotionBlur = settings.graphicsChromaticAberration = false;
    settings.graphicsLensFlare = false;
}

/// The first choice of every option on the settings screen, but the frame rate, whose lower choice would only cap it.
inline void ChooseLowest(SaveSettings& settings) {
    SwitchEffectsOff(settings);
    settings.graphicsDynamicShadows = false;
    settings.graphicsResolution = 0.707f;
    settings.graphicsViewDistance = 0.5f;
    settings.graphicsAntiAliasing = GraphicsAntiAliasing::None;
}

/// Saves the settings with the choice made, and tells the game.
template <class Choose>
void Apply(Choose choose) {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
    choose(*settings);
    settings->Save();
    GraphicsSettings::onGraphicSettingsChanged();
}

}  // namespace GraphicsLevels

}  // namespace vantrel
