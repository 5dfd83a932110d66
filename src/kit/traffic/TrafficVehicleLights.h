#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "kit/traffic/LaneNetwork.h"

namespace vantrel {

class Material;
class MeshRenderer;

/// The lamps of a traffic vehicle. Each of the nodes is active while its lamps are lit.
class TrafficVehicleLights : public Component {
public:
    Ref<MeshRenderer> headlights, tailLights;
    std::shared_ptr<Material> headlightsOff, headlightsOn, tailLightsOff, tailLightsOn, tailLightsBraking;
    Ref<Node> nightGlare, brakeGlare, leftBlinkers, rightBlinkers;

    bool areMainLightsOn = false;
    bool isBraking = false;
    Blinker blinker = Blinker::Off;

    void Describe(Fields& fields) override;

    /// Shows the state as it is at that time, in seconds. It does so by itself in each frame, with game time, unless
    /// somebody else has.
    void Refresh(double time);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    int64_t _refreshedFrame = -1;
    float _phase = 0;
};

}  // namespace vantrel
