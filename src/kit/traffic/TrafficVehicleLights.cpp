/*
 * Turns the state of the main lights, the brakes and the blinker into lamp materials and active
 * nodes. Refresh does all of it and notes the frame, so that OnLateFrame skips a frame that has
 * already been refreshed with a time of the caller's choice.
 */
#include "kit/traffic/TrafficVehicleLights.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"

namespace vantrel {
namespace {

/// Seconds.
constexpr double BLINK_PERIOD = 0.7;

// Only the first material is compared, so lamps that already show the right one are left alone.
void Show(MeshRenderer& lamps, const std::shared_ptr<Material>& material) {
    if (lamps.materials.empty() || lamps.materials[0] != material) lamps.SetMaterial(material);
}

void Switch(Node& lamps, bool isLit) {
    if (lamps.IsActiveSelf() != isLit) lamps.SetActive(isLit);
}

}  // namespace

REGISTER_TYPE(TrafficVehicleLights);

void TrafficVehicleLights::Describe(Fields& fields) {
    fields("headlights", headlights, Required);
    fields("tailLights", tailLights, Required);
    fields("headlightsOff", headlightsOff, Required);
    fields("headlightsOn", headlightsOn, Required);
    fields("tailLightsOff", tailLightsOff, Required);
    fields("tailLightsOn", tailLightsOn, Required);
    fields("tailLightsBraking", tailLightsBraking, Required);
    fields("nightGlare", nightGlare, Required);
    fields("brakeGlare", brakeGlare, Required);
    fields("leftBlinkers", leftBlinkers, Required);
    fields("rightBlinkers", rightBlinkers, Required);
    fields("areMainLightsOn", areMainLightsOn);
    fields("isBraking", isBraking);
    fields("blinker", blinker);
}

void TrafficVehicleLights::OnEnable() {
    // A phase of its own keeps each vehicle from blinking in step with the others.
    _phase = Random::Shared().Value();
}

void TrafficVehicleLights::OnLateFrame() {
    if (_refreshedFrame != Time::Frame()) Refresh(Time::Precise());
}

void TrafficVehicleLights::Refresh(double time) {
    _refreshedFrame = Time::Frame();
    Show(*headlights, areMainLightsOn ? headlightsOn : headlightsOff);
    Show(*tailLights, isBraking ? tailLightsBraking : areMainLightsOn ? tailLightsOn : tailLightsOff);
    Switch(*nightGlare, areMainLightsOn);
    Switch(*brakeGlare, isBraking);

    // Lit for the first half of each period. At 0.5 s with a phase of 0.5, the sum is about 1.21,
    // which leaves 0.21: lit.
    const bool isFlash = blinker != Blinker::Off && std::fmod(time / BLINK_PERIOD + _phase, 1) < 0.5;
    // Each side rules out only its opposite, so Both passes the two tests and flashes them
    // together.
    Switch(*leftBlinkers, isFlash && blinker != Blinker::Right);
    Switch(*rightBlinkers, isFlash && blinker != Blinker::Left);
}

}  // namespace vantrel
