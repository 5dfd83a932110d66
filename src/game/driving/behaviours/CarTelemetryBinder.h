#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class TelemetryDisplay;

/// Points the `TelemetryDisplay` of its node at the player's car.
class CarTelemetryBinder : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<TelemetryDisplay> _telemetry;
};

}  // namespace vantrel
