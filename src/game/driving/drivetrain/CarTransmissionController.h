#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// A car's engine and gearbox, as the rest of the game sees them.
class CarTransmissionController : public Component {
public:
    /// Once each time that an engine runs into its limiter.
    static inline Event<CarTransmissionController&> onRevCutout;

    virtual Ref<CarPhysics> GetCar() const = 0;
    virtual float GetRPM() const = 0;
    /// 0 until the car has its tune.
    virtual float GetMaxRPM() const = 0;
    /// -1 for reverse, 0 in neutral and during a shift.
    virtual int GetGear() const = 0;
};

}  // namespace vantrel
