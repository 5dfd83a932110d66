/*
 * Sets the fields of `CameraPostPro` from the saved options, the player's speed and nitro, and the
 * measured frame rate. `Setup` copies the options at the start and whenever they change;
 * `OnLateFrame` then keeps adjusting the radial blur and, if the resolution is dynamic, the scale.
 * `GameCameraBackgroundBlur` is separate and only turns the background blur on and off as panels
 * open and close. Neither draws anything itself.
 */
#include "game/world/graphics/post/CameraPostProGame.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/missions/MissionManager.h"
#include "game/missions/panels/UIMissionDownloadRequest.h"
#include "game/missions/panels/UIMissionPanelFull.h"
#include "game/missions/panels/UIPause.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/graphics/GraphicsSettings.h"
#include "game/world/graphics/post/CameraPostPro.h"

namespace vantrel {
namespace {

// `OnDisable` writes it and `OnEnable` reads it, so the dynamic scale starts from where it last
// settled.
constexpr std::string_view LAST_SCALE_KEY = "lastDynamicResolution";

}  // namespace

REGISTER_TYPE(CameraPostProGame);
REGISTER_TYPE(GameCameraBackgroundBlur);

void CameraPostProGame::DynamicResolutionConfig::Describe(Fields& fields) {
    fields("minScale", minScale);
    fields("targetMinFPS", targetMinFPS);
    fields("adjustmentSpeed", adjustmentSpeed);
    fields("fpsCheckInterval", fpsCheckInterval);
}

void CameraPostProGame::Describe(Fields& fields) {
    fields("dynamicResolutionConfig", dynamicResolutionConfig);
    fields("maxRadialBlurStep", maxRadialBlurStep);
    fields("minCameraSpeedUnitsPerSecond", minCameraSpeedUnitsPerSecond);
    fields("maxCameraSpeedUnitsPerSecond", maxCameraSpeedUnitsPerSecond);
}

void CameraPostProGame::OnCreate() {
    _postPro = Get<CameraPostPro>();
}

void CameraPostProGame::OnEnable() {
    Listen(MissionManager::onMissionStarted, [this] { _isMissionStarted = true; });
    Listen(CarNitro::onNitroEnabled, [this](CarNitro& nitro) { OnNitro(nitro, true); });
    Listen(CarNitro::onNitroDisabled, [this](CarNitro& nitro) { OnNitro(nitro, false); });
    Listen(GraphicsSettings::onGraphicSettingsChanged, &CameraPostProGame::Setup);
    // With nothing stored the scale is 1. The clamp covers a value stored under another
    // `minScale`: 0.3 becomes 0.5 when that is the minimum.
    _currentScale = Clamp(Preferences::GetFloat(LAST_SCALE_KEY, 1), dynamicResolutionConfig.minScale, 1);
}

void CameraPostProGame::OnDisable() {
    // Under a fixed resolution `_currentScale` is not being adjusted, so the stored value is left
    // alone.
    if (_isResolutionDynamic) Preferences::SetFloat(LAST_SCALE_KEY, _currentScale);
}

void CameraPostProGame::Setup() {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(ReadOnly);
    // A saved resolution of 0 or less asks for the dynamic one; a positive value is itself the
    // scale, so 0.75 draws at three quarters of the screen each way.
    _isResolutionDynamic = settings->graphicsResolution <= 0;
    _postPro->resolutionScale = _isResolutionDynamic ? _currentScale : settings->graphicsResolution;
    _postPro->enableChromaticAberration = settings->graphicsChromaticAberration;
    _postPro->enableRadialBlur = settings->graphicsMotionBlur;
    _postPro->enableGlow = settings->graphicsGlow;
    _postPro->enableLensFlare = settings->graphicsLensFlare;
}

void CameraPostProGame::OnNitro(const CarNitro& nitro, bool isBurning) {
    // The nitro events come from any car, and only the player's may double the blur. The factor
    // takes effect in the next `UpdateSpeedBlur`.
    if (nitro.GetCar()->IsPlayer()) _radialBlurStepFactor = isBurning ? 2 : 1;
}

// Before the mission starts the step is held at 0, which makes `CameraPostPro` skip its radial
// blur pass. While time stands still, nothing is updated and no frames are counted, so a pause
// does not sway the resolution.
void CameraPostProGame::OnLateFrame() {
    if (!GameCamera::instance) return;
    if (!_isMissionStarted) {
        _postPro->radialBlurStep = 0;
    } else if (Time::Scale() > 0) {
        if (CarPhysics::player) UpdateSpeedBlur();
        if (_isResolutionDynamic) UpdateResolution();
    }
}

void CameraPostProGame::UpdateSpeedBlur() {
    CarPhysics& car = *CarPhysics::player;
    const float pace = InverseLerp(minCameraSpeedUnitsPerSecond, maxCameraSpeedUnitsPerSecond,
                                   car.GetStats().speedometer.speedUnitsPerSecond);
    _postPro->radialBlurStep = _radialBlurStepFactor * pace * maxRadialBlurStep;

    // The blur centres on the car. With the car behind the camera its projected place is of no
    // use, so a fixed centre is used instead.
    const Vec3 place = _postPro->GetColorCamera()->WorldToView(car.GetNode().Position());
    const bool isAhead = place.z > 0;
    _postPro->radialBlurCenterScreenCoords = isAhead ? Vec2(place) : Vec2(0.5f, 0.4f);
    _postPro->radialBlurVanishingPointScreenCoords.y = isAhead ? 0.65f : 0.55f;
}

// Counts frames over at least `fpsCheckInterval` seconds and then moves the scale by one step at
// most. By default, 12 frames in 0.5 seconds are 24 fps, under the minimum of 30, so a scale of 1
// drops to 0.9.
void CameraPostProGame::UpdateResolution() {
    const DynamicResolutionConfig& config = dynamicResolutionConfig;
    ++_frameCount;
    // Unscaled, so that slow motion is not taken for a change in frame rate.
    _frameTimer += Time::UnscaledDelta();
    if (_frameTimer < config.fpsCheckInterval) return;

    const float fps = static_cast<float>(std::exchange(_frameCount, 0)) / std::exchange(_frameTimer, 0.f);
    const auto least = static_cast<float>(config.targetMinFPS);
    if (IsClose(fps, least)) return;
    if (fps < least) {
        _currentScale = std::max(config.minScale, _currentScale - config.adjustmentSpeed);
    } else if (fps > static_cast<float>(Application::targetFrameRate - 5)) {
        // Grows only close to the target rate. With a target of 60 and a minimum of 30, the scale
        // holds between 30 and 55, which keeps it from swinging back and forth.
        _currentScale = std::min(1.f, _currentScale + config.adjustmentSpeed);
    }
    _postPro->resolutionScale = _currentScale;
}

void GameCameraBackgroundBlur::Describe(Fields& fields) {
    fields("postPro", postPro, Required);
}

void GameCameraBackgroundBlur::OnEnable() {
    for (Event<>* opened :
         {&UIPause::onEnabled, &UIMissionPanelFull::onEnabled, &UIMissionDownloadRequest::onEnabled}) {
        Listen(*opened, [this] { EnableBlur(true); });
    }
    for (Event<>* closed :
         {&UIPause::onDisabled, &UIMissionPanelFull::onDisabled, &UIMissionDownloadRequest::onDisabled}) {
        Listen(*closed, [this] { EnableBlur(false); });
    }
}

// The flag is enough: `CameraPostPro` reads it each frame and does the storing and freezing
// itself.
void GameCameraBackgroundBlur::EnableBlur(bool enable) {
    postPro->enableBackgroundBlur = enable;
}

}  // namespace vantrel
