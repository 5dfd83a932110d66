#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// Lights a car's brake and reverse lamps.
class CarLights : public Component {
    void OnStart() override;
    void OnFrame() override;

    Ref<CarPhysics> _physics;
};

}  // namespace vantrel
