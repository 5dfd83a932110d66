/*
 * Works the bulbs of a drag strip's start lights by swapping each bulb's material between lit and
 * unlit. Two sources drive them. The mission's countdown event lights the staging bulbs of both
 * lanes and shows the count, while sensors on the track light a lane's pre-stage bulb and, after a
 * delay, its stage bulb. Both go through the same enable methods and keep no record of who set a
 * bulb, so the last call wins.
 */
#include "game/road/track/DragstripLights.h"

#include "engine/render/MeshRenderer.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

// Seconds between the pre-stage bulb and the stage bulb.
constexpr float STAGING_DELAY = 0.5f;
/// The lowest count that lights no bulb of the countdown.
constexpr int DARK_COUNT = 4;

}  // namespace

REGISTER_TYPE(DragstripLights);
REGISTER_TYPE(DragstripLightsSensor);

void DragstripLights::Describe(Fields& fields) {
    fields("materialLightsOn", materialLightsOn, Required);
    fields("materialLightsOff", materialLightsOff, Required);
    fields("rendererPreStageLeft", rendererPreStageLeft, Required);
    fields("rendererPreStageRight", rendererPreStageRight, Required);
    fields("rendererStageLeft", rendererStageLeft, Required);
    fields("rendererStageRight", rendererStageRight, Required);
    fields("rendererReady01", rendererReady01, Required);
    fields("rendererReady02", rendererReady02, Required);
    fields("rendererReady03", rendererReady03, Required);
    fields("rendererGo", rendererGo, Required);
}

void DragstripLights::OnEnable() {
    Listen(MissionManager::onMissionDragCountdownChanged, &DragstripLights::OnMissionDragCountdownChanged);
}

void DragstripLights::OnStart() {
    EnableStaging(false);
    ShowCount(DARK_COUNT);
}

// Any count lights the staging bulbs of both lanes, even where no sensor has seen a car.
void DragstripLights::OnMissionDragCountdownChanged(int count) {
    EnableStaging(true);
    ShowCount(count);
}

void DragstripLights::EnableStaging(bool enable) const {
    for (const bool right : {false, true}) {
        EnablePreStage(enable, right);
        EnableStage(enable, right);
    }
}

void DragstripLights::ShowCount(int count) const {
    // The threshold drops by one per bulb, so bulbs add up as the count falls: 3 lights the first,
    // 1 lights all three ready bulbs, and 0 adds the go bulb.
    int litBelow = DARK_COUNT;
    for (const Ref<MeshRenderer>& bulb : {rendererReady01, rendererReady02, rendererReady03, rendererGo})
        EnableLight(*bulb, count < litBelow--);
}

void DragstripLights::EnableLight(MeshRenderer& renderer, bool enable) const {
    renderer.SetMaterial(enable ? materialLightsOn : materialLightsOff);
}

void DragstripLights::EnablePreStage(bool enable, bool right) const {
    EnableLight(right ? *rendererPreStageRight : *rendererPreStageLeft, enable);
}

void DragstripLights::EnableStage(bool enable, bool right) const {
    EnableLight(right ? *rendererStageRight : *rendererStageLeft, enable);
}

void DragstripLightsSensor::Describe(Fields& fields) {
    fields("leftLight", leftLight);
    fields("rightLight", rightLight);
}

void DragstripLightsSensor::OnTriggerEnter(Collider&) {
    // A car can enter with several colliders. Stopping the earlier routine keeps one delay
    // running, counted from the latest entry.
    _staging.Stop();
    _staging = Start(Stage());
}

void DragstripLightsSensor::OnTriggerExit(Collider&) {
    // Without this, a car that leaves within the delay would still get its stage bulb lit
    // afterwards.
    _staging.Stop();
    Switch(&DragstripLights::EnablePreStage, false);
    Switch(&DragstripLights::EnableStage, false);
}

Routine DragstripLightsSensor::Stage() {
    Switch(&DragstripLights::EnablePreStage, true);
    co_await Seconds(STAGING_DELAY);
    Switch(&DragstripLights::EnableStage, true);
}

// The member pointer picks the bulb, and the field picks the side: `leftLight` gets its left bulbs
// worked, `rightLight` its right ones. An empty field is skipped.
void DragstripLightsSensor::Switch(void (DragstripLights::*bulb)(bool, bool) const, bool enable) const {
    if (leftLight) (*leftLight.*bulb)(enable, false);
    if (rightLight) (*rightLight.*bulb)(enable, true);
}

}  // namespace vantrel
