/*
 * Copies the inputs and the drift angle of the player's car to the sliders and the label in every
 * late frame. Without an initialised car the last values stay.
 */
#include "game/missions/display/UIDebugCar.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/handling/CarTune.h"

namespace vantrel {

REGISTER_TYPE(UIDebugCar);

void UIDebugCar::Describe(Fields& fields) {
    fields("handlerSlider", handlerSlider, Required);
    fields("throttleSlider", throttleSlider, Required);
    fields("brakeSlider", brakeSlider, Required);
    fields("driftDegreesText", driftDegreesText, Required);
}

void UIDebugCar::OnLateFrame() {
    const Ref<CarPhysics> car = CarPhysics::player;
    if (!car || !car->IsInitialized()) return;
    // Brings steering from the range -1 to 1 into 0 to 1, so straight ahead is 0.5.
    handlerSlider->SetValue(Saturate((car->GetSteerInput() + 1) / 2));
    throttleSlider->SetValue(std::abs(car->GetGasInput()));
    brakeSlider->SetValue(car->GetBrakeInput());
    driftDegreesText->SetText(fmt::format("Drift degrees: {}", FloorToInt(car->GetTune()->GetDriftAngle())));
}

}  // namespace vantrel
