/*
 * Shows the assists and the slide angle of the player's car on sliders and a label, read afresh
 * each frame. Without a player's car they are left as they were.
 */
#include "game/driving/handling/CarTuneVehicleDebug.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/driving/CarPhysics.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {

REGISTER_TYPE(CarTuneVehicleDebug);

void CarTuneVehicleDebug::Describe(Fields& fields) {
    fields("sliderTC", sliderTC, Required);
    fields("sliderSteeringAssist", sliderSteeringAssist, Required);
    fields("sliderHandlingBias", sliderHandlingBias, Required);
    fields("sliderDrift", sliderDrift, Required);
    fields("textDrift", textDrift, Required);
}

void CarTuneVehicleDebug::OnFrame() {
    const Ref<CarPhysics> car = CarPhysics::player;
    if (!car) return;

    const VehicleSettings& settings = car->Get<Vehicle>()->settings;
    sliderTC->SetValueSilently(settings.TractionControl());
    sliderSteeringAssist->SetValueSilently(settings.SteeringAssist());
    sliderHandlingBias->SetValueSilently(settings.handlingBias);

    const float alignment = Dot(car->GetNode().Forward(), Normalize(car->GetRigidbody()->Velocity()));
    // Rounding can put the product just past 1, where `acos` gives no number, hence the clamp. The
    // angle has no sign: reversing straight reads 180, and the slider is full from 90 on.
    const float angle = std::acos(Clamp(alignment, -1, 1)) * RAD_TO_DEG;
    textDrift->SetText(std::to_string(RoundToInt(angle)));
    sliderDrift->SetValueSilently(Saturate(angle / 90));
}

}  // namespace vantrel
