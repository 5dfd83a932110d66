#pragma once

#include "game/car/model/lights/CarModelLamp.h"

namespace vantrel {

/// How lamps looked before they were first lit.
class UnlitLamps {
public:
    /// Lamps that are already known keep their first look.
    void Remember(const MeshRenderers& lamps);
    void Restore() const;

private:
    struct RendererProperties {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> material;
        int layer;
    };

    std::vector<RendererProperties> _lamps;
};

/// The position and brake lights. They may share renderers, which then show the brake light.
class CarModelTailLight : public CarModelLamp {
public:
    MeshRenderers positionLightRenderers;
    std::shared_ptr<Material> positionLightMaterialOn;
    MeshRenderers brakeLightRenderers;
    std::shared_ptr<Material> brakeLightMaterialOn;
    bool overrideCameraTargetPosition = false;
    Vec3 cameraTargetPosition;  ///< What the garage's camera looks at, for a car at the origin.

    void Describe(Fields& fields) override;

    void EnablePositionLights(bool enable);
    /// They stay lit a little longer, so that tapping the pedal does not make them flicker.
    void EnableBrakeLights(bool enable);
    bool ArePositionLightsEnabled() const { return _positionLightsEnabled; }
    bool AreBrakeLightsEnabled() const { return _brakeLightsEnabled; }

    Vec3 GetCameraTargetWorldPosition() const { return overrideCameraTargetPosition ? cameraTargetPosition : Vec3(); }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnCarModelLoadFinished();
    Routine SwitchBrakeLightsOff();

    UnlitLamps _unlit;
    bool _positionLightsEnabled = false;
    bool _brakeLightsEnabled = false;
    bool _isDirty = true;
    RoutineHandle _pendingSwitchOff;
};

class CarModelReverseLight : public Component {
public:
    MeshRenderers reverseLightRenderers;
    std::shared_ptr<Material> reverseLightMaterial;

    void Describe(Fields& fields) override;

    void EnableLights(bool enable);
    bool AreLightsEnabled() const { return _lightsEnabled; }

private:
    void OnEnable() override;
    void OnCarModelLoadFinished() { _unlit.Remember(reverseLightRenderers); }

    UnlitLamps _unlit;
    bool _lightsEnabled = false;
};

}  // namespace vantrel
