/*
 * Sets the application's target frame rate in each frame, from the saved setting or a custom
 * value. The saved one is cached and reloaded when the graphics settings change, which spares
 * loading the record every frame. A second component swaps two nodes as the game is paused and
 * resumed.
 */
#include "game/app/shell/ApplicationTargetFrameRate.h"

#include "engine/platform/Application.h"
#include "game/app/shell/GamePause.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/graphics/GraphicsSettings.h"

namespace vantrel {

namespace {

constexpr int LOWEST_FRAME_RATE = 35;

}  // namespace

REGISTER_TYPE(ApplicationTargetFrameRate);
REGISTER_TYPE(ApplicationTargetFrameRatePauseSwitcher);

void ApplicationTargetFrameRate::Describe(Fields& fields) {
    fields("useSettingsFrameRate", useSettingsFrameRate);
    fields("customTargetFrameRate", customTargetFrameRate);
}

void ApplicationTargetFrameRate::OnEnable() {
    RefreshSettingsFPS();
    Listen(GraphicsSettings::onGraphicSettingsChanged, &ApplicationTargetFrameRate::RefreshSettingsFPS);
}

void ApplicationTargetFrameRate::RefreshSettingsFPS() {
    _settingsFPS = SaveSettings::Load(ReadOnly)->graphicsMaxFPS;
}

void ApplicationTargetFrameRate::OnFrame() {
    // LOWEST_FRAME_RATE is a floor for both sources: 30 becomes 35, while 60 stays as it is.
    Application::targetFrameRate =
        std::max(useSettingsFrameRate ? _settingsFPS : customTargetFrameRate, LOWEST_FRAME_RATE);
}

void ApplicationTargetFrameRatePauseSwitcher::Describe(Fields& fields) {
    fields("targetGame", targetGame, Required);
    fields("targetPause", targetPause, Required);
}

void ApplicationTargetFrameRatePauseSwitcher::OnEnable() {
    // Nothing is switched on enabling, so both nodes keep the state they have until the first
    // pause event.
    Listen(GamePause::onPauseEnabled, [this] { Switch(true); });
    Listen(GamePause::onPauseDisabled, [this] { Switch(false); });
}

void ApplicationTargetFrameRatePauseSwitcher::Switch(bool isPaused) {
    targetGame->SetActive(!isPaused);
    targetPause->SetActive(isPaused);
}

}  // namespace vantrel
