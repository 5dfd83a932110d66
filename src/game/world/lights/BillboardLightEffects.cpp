/*
 * Three ways to drive the intensity of a `BillboardLight`: one fade to a target, an endless blink,
 * and an override that lasts while the component is enabled. They write only the light's
 * `intensity` field, which the light passes to its quads each late frame.
 */
#include "game/world/lights/BillboardLightEffects.h"

#include "game/world/lights/BillboardLight.h"

namespace vantrel {

REGISTER_TYPE(BillboardLightAnimation);
REGISTER_TYPE(BillboardLightBlink);
REGISTER_TYPE(BillboardLightIntensitySwitch);

void BillboardLightAnimation::Describe(Fields& fields) {
    fields("targetIntensity", targetIntensity);
    fields("duration", duration);
}

void BillboardLightAnimation::OnStart() {
    _light = Get<BillboardLight>();
    // A duration of 0 starts no fade, so `Fade` never divides by zero.
    if (_light && duration > 0) Start(Fade());
}

// A fade that is cut short jumps to its end value, and the light is not left half lit.
void BillboardLightAnimation::OnDisable() {
    StopRoutines();
    if (_light) _light->intensity = targetIntensity;
}

Routine BillboardLightAnimation::Fade() {
    const float from = _light->intensity;
    for (float elapsed = 0; elapsed < duration;) {
        _light->intensity = Lerp(from, targetIntensity, elapsed / duration);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends before it reaches the exact target. Over 2 seconds from 0 to 1 it sets 0.25 at
    // 0.5 seconds, and its last step falls short of 1.
    _light->intensity = targetIntensity;
}

void BillboardLightBlink::Describe(Fields& fields) {
    fields("blinkOffIntensity", blinkOffIntensity);
    fields("blinkOnIntensity", blinkOnIntensity);
    fields("interval", interval);
    fields("startOn", startOn);
}

void BillboardLightBlink::OnEnable() {
    if (const Ref<BillboardLight> light = Get<BillboardLight>()) Start(Blink(light));
}

// Each state lasts one interval, and the routine never ends by itself.
Routine BillboardLightBlink::Blink(Ref<BillboardLight> light) {
    for (bool isOn = startOn;; isOn = !isOn) {
        light->intensity = isOn ? blinkOnIntensity : blinkOffIntensity;
        co_await Seconds(interval);
    }
}

void BillboardLightIntensitySwitch::Describe(Fields& fields) {
    fields("lights", lights);
    fields("intensityOn", intensityOn);
}

// Saves one intensity for each light, in the order of `lights`, for `OnDisable` to restore by
// index.
void BillboardLightIntensitySwitch::OnEnable() {
    _intensitiesBefore.clear();
    for (const Ref<BillboardLight>& light : lights)
        _intensitiesBefore.push_back(std::exchange(light->intensity, intensityOn));
}

void BillboardLightIntensitySwitch::OnDisable() {
    // If the list has changed length since, the saved values no longer match by index, so none is
    // restored.
    if (_intensitiesBefore.size() != lights.size()) return;
    for (size_t i = 0; i < lights.size(); ++i) {
        if (lights[i]) lights[i]->intensity = _intensitiesBefore[i];
    }
}

}  // namespace vantrel
