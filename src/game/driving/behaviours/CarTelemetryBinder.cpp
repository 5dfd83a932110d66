/*
 * Keeps a telemetry display on the player's car, checking each frame so that a change of player is
 * followed.
 */
#include "game/driving/behaviours/CarTelemetryBinder.h"

#include "game/driving/CarPhysics.h"
#include "kit/vehicle/TelemetryDisplay.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {

REGISTER_TYPE(CarTelemetryBinder);

void CarTelemetryBinder::OnStart() {
    _telemetry = Get<TelemetryDisplay>();
    // Stays hidden until there is an initialized car to show.
    _telemetry->SetEnabled(false);
}

void CarTelemetryBinder::OnFrame() {
    if (!CarPhysics::player || !CarPhysics::player->IsInitialized()) return;
    const Ref<Vehicle> vehicle = CarPhysics::player->Get<Vehicle>();
    // Nothing to do while the target is already right.
    if (_telemetry->target == vehicle) return;
    _telemetry->target = vehicle;
    _telemetry->SetEnabled(true);
}

}  // namespace vantrel
