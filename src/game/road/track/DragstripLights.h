#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class Material;
class MeshRenderer;

/// The light tree of a drag strip, which follows the countdown.
class DragstripLights : public Component {
public:
    std::shared_ptr<Material> materialLightsOn, materialLightsOff;
    Ref<MeshRenderer> rendererPreStageLeft, rendererPreStageRight, rendererStageLeft, rendererStageRight;
    Ref<MeshRenderer> rendererReady01, rendererReady02, rendererReady03, rendererGo;

    void Describe(Fields& fields) override;

    void EnableLight(MeshRenderer& renderer, bool enable) const;
    void EnablePreStage(bool enable, bool right) const;
    void EnableStage(bool enable, bool right) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnMissionDragCountdownChanged(int count);

    void EnableStaging(bool enable) const;
    void ShowCount(int count) const;
};

/// A trigger where a lane's car waits: it lights the lane's pre-stage bulb, and soon after that its stage bulb.
class DragstripLightsSensor : public Component {
public:
    /// The trees whose left and whose right bulbs it works. Either may be empty.
    Ref<DragstripLights> leftLight, rightLight;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine Stage();
    void Switch(void (DragstripLights::*bulb)(bool, bool) const, bool enable) const;

    RoutineHandle _staging;
};

}  // namespace vantrel
