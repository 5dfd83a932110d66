/*
 * Lets buttons switch the player's lights and driving aids, and colours an icon for each. The two
 * directions are separate: a button changes the car and announces the new state, while the icons
 * are coloured from what the car reports. The aids are polled on each frame, whereas the light
 * icon changes only on headlight events. OnFrame supplies the car that the rest works on.
 */
#include "game/driving/display/CarUIControlAssistance.h"

#include "engine/ui/ImageBox.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {

REGISTER_TYPE(CarUIControlAssistance);

void CarUIControlAssistance::Describe(Fields& fields) {
    fields("imageLight", imageLight, Required);
    fields("imageESP", imageESP, Required);
    fields("imageTC", imageTC, Required);
    fields("imageABS", imageABS, Required);
    fields("colorOff", colorOff);
    fields("colorOn", colorOn);
    fields("colorActive", colorActive);
    fields.Method("OnLightButtonPressed", this, &CarUIControlAssistance::OnLightButtonPressed);
    fields.Method("OnESPButtonPressed", this, &CarUIControlAssistance::OnESPButtonPressed);
    fields.Method("OnTCButtonPressed", this, &CarUIControlAssistance::OnTCButtonPressed);
    fields.Method("OnABSButtonPressed", this, &CarUIControlAssistance::OnABSButtonPressed);
}

void CarUIControlAssistance::OnEnable() {
    Listen(CarModelHeadlight::onLightsEnabled, [this](CarModelHeadlight& lights) { ShowLights(lights, true); });
    Listen(CarModelHeadlight::onLightsDisabled, [this](CarModelHeadlight& lights) { ShowLights(lights, false); });
}

void CarUIControlAssistance::ShowLights(const CarModelHeadlight& headlight, bool areOn) {
    // The headlight events come from any car, so the lamp's parent must be the player's car. Until
    // OnFrame has found a player, they are ignored.
    if (_car && headlight.GetNode().InParents<CarPhysics>() == _car) imageLight->color = areOn ? colorOn : colorOff;
}

void CarUIControlAssistance::OnFrame() {
    // Read afresh on each frame, so the icons and buttons follow a change of player.
    _car = CarPhysics::player;
    if (!_car) return;
    ShowAid(*imageESP, _car->IsEstabilityControlEnabled(), _car->IsEstabilityControlInActiveOperation(),
            _elapsedESPInactive);
    ShowAid(*imageTC, _car->IsTractionControlEnabled(), _car->IsTractionControlInActiveOperation(), _elapsedTCInactive);
    ShowAid(*imageABS, _car->IsABSEnabled(), _car->IsABSInActiveOperation(), _elapsedABSInactive);
}

// Picks one of three colours: off, on, or active while the aid is stepping in. The caller passes
// in a separate timer for each aid, so that one aid's activity does not light another's icon.
void CarUIControlAssistance::ShowAid(ImageBox& image, bool isOn, bool isActing, float& elapsedInactive) const {
    constexpr float LINGERING = 0.2f;

    if (!isOn) {
        image.color = colorOff;
        return;
    }
    // The timer restarts while the aid acts and then counts up. With frames of 0.08 s the icon
    // stays active at 0.08 and 0.16 and returns to colorOn at 0.24. The starting value of 100
    // keeps an idle aid from looking active at first.
    elapsedInactive = isActing ? 0 : elapsedInactive + Time::Delta();
    image.color = elapsedInactive > LINGERING ? colorOn : colorActive;
}

void CarUIControlAssistance::OnLightButtonPressed() {
    if (!_car) return;
    // The headlights' state stands for all the lights, and the opposite of it is applied.
    const bool enable = !_car->GetModel()->bodywork->headlights->AreLightsEnabled();
    EnableLights(enable);
    // Raised after the switch, so listeners that look at the car find the new state.
    onLightsChanged(enable);
}

void CarUIControlAssistance::OnESPButtonPressed() {
    if (!_car) return;
    const bool enable = !_car->IsEstabilityControlEnabled();
    EnableESP(enable);
    onESPChanged(enable);
}

void CarUIControlAssistance::OnTCButtonPressed() {
    if (!_car) return;
    const bool enable = !_car->IsTractionControlEnabled();
    EnableTC(enable);
    onTCChanged(enable);
}

void CarUIControlAssistance::OnABSButtonPressed() {
    if (!_car) return;
    const bool enable = !_car->IsABSEnabled();
    EnableABS(enable);
    onABSChanged(enable);
}

// Needs _car to be set, as do the other three setters; the button handlers check it first. The
// setters do not raise the changed events themselves, so calling one directly bypasses those
// listeners.
void CarUIControlAssistance::EnableLights(bool enable) {
    const CarModelBodywork& bodywork = *_car->GetModel()->bodywork;
    bodywork.headlights->EnableLights(enable);
    bodywork.tailLights->EnablePositionLights(enable);
}

void CarUIControlAssistance::EnableESP(bool enable) {
    _car->EnableEstabilityControl(enable);
}

void CarUIControlAssistance::EnableTC(bool enable) {
    _car->EnableTractionControl(enable);
}

void CarUIControlAssistance::EnableABS(bool enable) {
    _car->EnableABS(enable);
}

}  // namespace vantrel
