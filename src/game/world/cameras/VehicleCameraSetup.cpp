/*
 * Feeds the vehicle camera controller from the player's car on each frame and carries the chosen
 * mode through the save. `OnStart` steps the controller to the saved mode, and `OnDisable` writes
 * the current one back. When the player's car has its views fitted, the controller is switched off
 * and on again.
 */
#include "game/world/cameras/VehicleCameraSetup.h"

#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/missions/MissionManager.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/cameras/CarCameraSetupVehicle.h"
#include "kit/vehicle/camera/VehicleCameraController.h"

namespace vantrel {

REGISTER_TYPE(VehicleCameraSetup);

void VehicleCameraSetup::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &VehicleCameraSetup::OnMissionInitialized);
    Listen(CarCameraSetupVehicle::onSetupFinished, &VehicleCameraSetup::OnSetupFinished);
}

void VehicleCameraSetup::OnStart() {
    _controller = Get<VehicleCameraController>();
    // The remainder drops whole rounds, so a saved 4 with three modes takes one step. The
    // controller needs at least one mode, or this divides by zero.
    const int steps = SaveSettings::Load(ReadOnly)->drivingCamera % static_cast<int>(_controller->modes.size());
    for (int step = 0; step < steps; ++step) _controller->NextMode();
}

void VehicleCameraSetup::OnFrame() {
    if (!CarPhysics::player) return;
    const CarCameraSetup& setup = *CarPhysics::player->GetCameraSetup();
    // Written on each frame, so a change of car or of the look-back flag takes effect without an
    // event.
    _controller->target = CarPhysics::player->GetNode();
    _controller->lookBackTarget = setup.lookBack;
    _controller->isLookingBack = setup.isLookingBack;
    _controller->isBoosting = CarPhysics::player->GetNitro()->IsNitroEnabled();
}

void VehicleCameraSetup::OnDisable() {
    // Disabled before its start, it has no mode to save.
    if (!_controller) return;
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
    settings->drivingCamera = _controller->CurrentMode();
    settings->Save();
}

void VehicleCameraSetup::OnMissionInitialized() {
    if (CarPhysics::player) GetNode().SetRotation(LookRotation(CarPhysics::player->GetNode().Forward()));
}

void VehicleCameraSetup::OnSetupFinished(CarPhysics& car) {
    if (!car.IsPlayer() || !_controller) return;
    _controller->SetEnabled(false);
    _controller->SetEnabled(true);
}

}  // namespace vantrel
