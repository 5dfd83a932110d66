/*
 * Turns key presses into actions on the car that shares this node. Nothing is read until a mission
 * is initialized, when the component stays enabled only on the player's car. From then on each
 * frame polls the keys, though resetting and nitro also wait for the mission to start.
 */
#include "game/driving/controls/CarTouchControlsMapper.h"

#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/missions/MissionManager.h"
#include "game/world/cameras/CarCameraSetup.h"
#include "kit/touch_controls/VirtualInput.h"

namespace vantrel {

REGISTER_TYPE(CarTouchControlsMapper);

void CarTouchControlsMapper::Describe(Fields& fields) {
    fields("resetKey", resetKey);
    fields("lightsKey", lightsKey);
    fields("tractionControlKey", tractionControlKey);
    fields("absControlKey", absControlKey);
    fields("nitroKey", nitroKey);
    fields("lookBackKey", lookBackKey);
}

void CarTouchControlsMapper::OnCreate() {
    _car = Get<CarPhysics>();
}

void CarTouchControlsMapper::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarTouchControlsMapper::OnMissionInitialized);
    Listen(MissionManager::onMissionStarted, [this] { _missionStarted = true; });
}

void CarTouchControlsMapper::OnMissionInitialized() {
    // Whether the car is the player's is asked here, not in OnCreate, and OnFrame does nothing
    // until the answer is yes.
    _initialized = _car->IsPlayer();
    SetEnabled(_initialized);
}

void CarTouchControlsMapper::OnFrame() {
    if (!_initialized) return;
    if (_missionStarted && VirtualInput::WasPressed(resetKey)) _car->ResetCarFromInputRequested();
    if (VirtualInput::WasPressed(lightsKey)) ToggleLights();
    if (VirtualInput::WasPressed(tractionControlKey)) _car->EnableTractionControl(!_car->IsTractionControlEnabled());
    if (VirtualInput::WasPressed(absControlKey)) _car->EnableABS(!_car->IsABSEnabled());

    CarNitro& nitro = *_car->GetNitro();
    // Only a full charge can be released: at 0.99 the press is ignored, not remembered for later.
    if (_missionStarted && VirtualInput::WasPressed(nitroKey) && nitro.GetNitroFill() >= 1) nitro.EnableNitro();
    // Written on every frame, so letting go of the key ends the look back without a separate
    // release event.
    _car->GetCameraSetup()->isLookingBack = VirtualInput::IsHeld(lookBackKey);
}

// The headlights alone decide the new state and both sets of lamps receive it, so lamps that
// disagree are brought together by one press.
void CarTouchControlsMapper::ToggleLights() {
    const CarModelBodywork& bodywork = *_car->GetModel()->bodywork;
    const bool areOn = bodywork.headlights->AreLightsEnabled();
    bodywork.headlights->EnableLights(!areOn);
    bodywork.tailLights->EnablePositionLights(!areOn);
}

}  // namespace vantrel
