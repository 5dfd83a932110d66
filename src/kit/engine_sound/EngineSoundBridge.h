#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// What an engine is doing.
struct EngineReading {
    float rpm = 0;
    float maxRpm = 7000;
    float load = 0;   ///< The throttle, 0 to 1.
    float speed = 0;  ///< Metres a second.
    int gear = 0;     ///< -1 for reverse, 0 in neutral and during a shift.
};

/// Joins a vehicle to the engine sounds on the nodes below it. They fall silent when it is no longer fed.
class EngineSoundBridge : public Component {
public:
    /// A gear is left for a shift. The argument is the reading just before.
    Event<const EngineReading&> onShiftStarted;

    /// Every frame, before the late pass.
    void Feed(const EngineReading& reading);

    bool IsFed() const { return _fedFrame && Time::Frame() - *_fedFrame <= 1; }
    /// The load counts as nothing during a shift.
    const EngineReading& Reading() const { return _reading; }

private:
    EngineReading _reading;
    std::optional<int64_t> _fedFrame;
    double _shiftStart = -1;
};

}  // namespace vantrel
