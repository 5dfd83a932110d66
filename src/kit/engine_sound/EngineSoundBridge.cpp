#include "kit/engine_sound/EngineSoundBridge.h"

namespace vantrel {

REGISTER_TYPE(EngineSoundBridge);

void EngineSoundBridge::Feed(const EngineReading& reading) {
    // A car that stays out of gear for longer is being revved in neutral.
    constexpr double LONGEST_SHIFT = 0.6;

    if (IsFed() && _reading.gear > 0 && reading.gear != _reading.gear) {
        _shiftStart = Time::Precise();
        onShiftStarted(_reading);
    }
    _reading = reading;
    _reading.maxRpm = std::max(reading.maxRpm, 1.f);
    const bool isShifting = reading.gear == 0 && Time::Precise() - _shiftStart < LONGEST_SHIFT;
    _reading.load = isShifting ? 0 : Saturate(reading.load);
    _fedFrame = Time::Frame();
}

}  // namespace vantrel
