/*
 * Shows the player's speed, gear, revs and distance. Each instrument reads the stats of the
 * current player's car on every frame and keeps no copy of them, so a change of car needs no extra
 * step. Without a player the last reading stays. Speed and distance are converted to the default
 * units, and the symbol is fetched along with the figure so that the two agree.
 */
#include "game/driving/display/CarUIInstruments.h"

#include "engine/core/Format.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Slider.h"
#include "game/common/ColorExtension.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {

REGISTER_TYPE(CarUISpeed);
REGISTER_TYPE(CarUIGear);
REGISTER_TYPE(CarUIRPM);
REGISTER_TYPE(CarUIOdometer);

void CarUISpeed::Describe(Fields& fields) {
    fields("textSpeed", textSpeed, Required);
    fields("textUnits", textUnits, Required);
}

void CarUISpeed::OnFrame() {
    if (!CarPhysics::player) return;
    // The sign goes before rounding down, so -3.7 shows as 3 and not as 4.
    const int speed =
        FloorToInt(std::abs(UnitsSpeed::GetDefault(CarPhysics::player->GetStats().speedometer.speedUnitsPerSecond)));
    std::string text = std::to_string(speed);
    // Pads to three digits in the label's own colour at low alpha: 7 becomes a faint 00 and a 7,
    // 42 a faint 0 and 42, and 123 is left alone.
    if (speed < 100) text = ColorExtension::TagString(textSpeed->color.WithAlpha(0.2f), speed < 10 ? "00" : "0") + text;
    textSpeed->SetText(text);
    textUnits->SetText(std::string(UnitsSpeed::GetDefaultSymbol()));
}

void CarUIGear::Describe(Fields& fields) {
    fields("textGear", textGear, Required);
}

void CarUIGear::OnFrame() {
    if (!CarPhysics::player) return;
    const int gear = CarPhysics::player->GetStats().gear;
    // Negative gears all read R and zero reads N; forward gears show their number.
    textGear->SetText(gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear));
}

void CarUIRPM::Describe(Fields& fields) {
    fields("image", image, Required);
    fields("slider", slider);
    fields("lowRPM", lowRPM);
    fields("midRPM", midRPM);
    fields("lowRPMColor", lowRPMColor);
    fields("midRPMColor", midRPMColor);
    fields("highRPMColor", highRPMColor);
}

void CarUIRPM::OnStart() {
    image->fillAmount = 0;
}

void CarUIRPM::OnFrame() {
    // The revs are divided by maxRPM below, so the car must have been initialized first.
    if (!CarPhysics::player || !CarPhysics::player->IsInitialized()) return;
    const CarStats& stats = CarPhysics::player->GetStats();
    const float revs = stats.rpm / stats.maxRPM;
    image->fillAmount = revs;
    // Two blends meet at midRPM, where both give midRPMColor, so the colour does not jump. With
    // the default limits, 0.625 is halfway from low to mid and 0.875 halfway from mid to high.
    image->color = revs < midRPM ? Lerp(lowRPMColor, midRPMColor, InverseLerp(lowRPM, midRPM, revs))
                                 : Lerp(midRPMColor, highRPMColor, InverseLerp(midRPM, 1, revs));
    if (!slider) return;
    slider->SetValue(revs);
    // Dragging would otherwise leave the handle off its mark.
    if (slider->handle) slider->handle->SetOffset({});
}

void CarUIOdometer::Describe(Fields& fields) {
    fields("textDistance", textDistance, Required);
    fields("textUnits", textUnits, Required);
}

void CarUIOdometer::OnFrame() {
    if (!CarPhysics::player) return;
    const auto metres = static_cast<float>(CarPhysics::player->GetStats().odometer.distanceUnits);
    textDistance->SetText(Format::Number(UnitsDistance::GetDefaultLarge(metres), "N1"));
    textUnits->SetText(std::string(UnitsDistance::GetDefaultSymbolLarge()));
}

}  // namespace vantrel
