#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/car/catalogue/config/CarConfigTune.h"

namespace vantrel {

class CarPhysics;

/// Turns a car's tune into physics.
class CarTune : public Component {
public:
    std::shared_ptr<CarConfigTune> config;  ///< `CarTuneLoader` sets it and then calls `Setup`.

    virtual Ref<CarPhysics> GetCar() const = 0;
    virtual void Setup() = 0;
    /// Only ever the player's car. It also holds when pulling away, so that doughnuts are possible.
    virtual bool IsDrifting() const = 0;
    /// Degrees from the direction of travel to the end of the car that leads, positive to the right.
    virtual float GetDriftAngle() const = 0;
};

}  // namespace vantrel
