/*
 * Lights rear lamps by swapping their material and layer, and puts the look saved in UnlitLamps
 * back to darken them. The tail light's setters just record state and mark it dirty; OnLateFrame
 * then rebuilds the look once, however many changes the frame brought. The reverse light has one
 * set of lamps and switches at once. Both save the unlit look when the car model has finished
 * loading, which must come before the lamps are first lit.
 */
#include "game/car/model/lights/CarModelRearLights.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "game/car/model/CarModelLoader.h"

namespace vantrel {

REGISTER_TYPE(CarModelTailLight);
REGISTER_TYPE(CarModelReverseLight);

namespace {

/// Seconds of game time.
constexpr float BRAKE_LIGHT_OFF_DELAY = 0.3f;

void Light(const MeshRenderers& lamps, const std::shared_ptr<Material>& material) {
    SetMaterial(lamps, material);
    const int glow = Layers::Index("Glow");
    for (const Ref<MeshRenderer>& lamp : lamps) lamp->GetNode().SetLayer(glow);
}

}  // namespace

// The tail light calls this for both of its lists. A renderer found in both is saved once, so
// Restore sets it once.
void UnlitLamps::Remember(const MeshRenderers& lamps) {
    for (const Ref<MeshRenderer>& lamp : lamps) {
        const bool isKnown = std::ranges::any_of(_lamps, [&](const auto& known) { return known.renderer == lamp; });
        if (!isKnown) _lamps.push_back({lamp, lamp->GetMaterial(), lamp->GetNode().Layer()});
    }
}

void UnlitLamps::Restore() const {
    for (const auto& [renderer, material, layer] : _lamps) {
        renderer->SetMaterial(material);
        renderer->GetNode().SetLayer(layer);
    }
}

void CarModelTailLight::Describe(Fields& fields) {
    CarModelLamp::Describe(fields);
    fields("positionLightRenderers", positionLightRenderers);
    fields("positionLightMaterialOn", positionLightMaterialOn);
    fields("brakeLightRenderers", brakeLightRenderers);
    fields("brakeLightMaterialOn", brakeLightMaterialOn);
    fields("overrideCameraTargetPosition", overrideCameraTargetPosition);
    fields("cameraTargetPosition", cameraTargetPosition);
}

void CarModelTailLight::EnablePositionLights(bool enable) {
    if (std::exchange(_positionLightsEnabled, enable) != enable) _isDirty = true;
}

void CarModelTailLight::EnableBrakeLights(bool enable) {
    if (enable) {
        // Pressing the pedal again within the delay cancels the switch-off, and the lamps stay lit
        // without being touched.
        _pendingSwitchOff.Stop();
        if (!std::exchange(_brakeLightsEnabled, true)) _isDirty = true;
    } else if (_brakeLightsEnabled && !_pendingSwitchOff.IsRunning()) {
        // Further calls while the delay runs do not restart it, so the lamps go dark 0.3 s after
        // the first release.
        _pendingSwitchOff = Start(SwitchBrakeLightsOff());
    }
}

void CarModelTailLight::OnEnable() {
    // Without a loader above it nothing is saved, and Restore has nothing to put back.
    if (const Ref<CarModelLoader> loader = GetNode().InParents<CarModelLoader>()) {
        Listen(loader->onCarModelLoadFinished, &CarModelTailLight::OnCarModelLoadFinished);
    }
}

void CarModelTailLight::OnLateFrame() {
    if (!std::exchange(_isDirty, false)) return;
    // Starts from unlit lamps, so those of a light that has just gone off lose their glow. The
    // brake lights must come last to win on shared renderers.
    _unlit.Restore();
    if (_positionLightsEnabled) Light(positionLightRenderers, positionLightMaterialOn);
    if (_brakeLightsEnabled) Light(brakeLightRenderers, brakeLightMaterialOn);
}

void CarModelTailLight::OnCarModelLoadFinished() {
    _unlit.Remember(positionLightRenderers);
    _unlit.Remember(brakeLightRenderers);
}

Routine CarModelTailLight::SwitchBrakeLightsOff() {
    co_await Seconds(BRAKE_LIGHT_OFF_DELAY);
    // AreBrakeLightsEnabled stays true until here, through the whole delay.
    _brakeLightsEnabled = false;
    _isDirty = true;
}

void CarModelReverseLight::Describe(Fields& fields) {
    fields("reverseLightRenderers", reverseLightRenderers);
    fields("reverseLightMaterial", reverseLightMaterial);
}

void CarModelReverseLight::EnableLights(bool enable) {
    // Repeated calls with the same value stop here and leave the materials alone.
    if (std::exchange(_lightsEnabled, enable) == enable) return;
    if (enable) {
        Light(reverseLightRenderers, reverseLightMaterial);
    } else {
        _unlit.Restore();
    }
}

void CarModelReverseLight::OnEnable() {
    if (const Ref<CarModelLoader> loader = GetNode().InParents<CarModelLoader>()) {
        Listen(loader->onCarModelLoadFinished, &CarModelReverseLight::OnCarModelLoadFinished);
    }
}

}  // namespace vantrel
