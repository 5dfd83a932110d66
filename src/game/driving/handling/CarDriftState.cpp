/*
 * Turns each frame's pedals, steering and slide angle into a state machine whose last step is a
 * drift. `Update` picks the next state from timers that earlier frames left, lets a crawl override
 * it, and only then advances the timers.
 */
#include "game/driving/handling/CarDriftState.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

constexpr float PATIENCE = 1;  ///< Seconds.
constexpr float DONUT_KMH = 10, SLOW_DRIFT_KMH = 50;
constexpr float ENTRY_ANGLE = 12, HOLDING_ANGLE = 20;
/// A smaller angle still holds the drift while it, times the steering that leans into it, is above this.
constexpr float HOLDING_LEAN = 4;

}  // namespace

void CarDriftState::Update(const Reading& reading, float delta) {
    const State next = Next(reading);
    // Driving straight before the bend has been running this timer, and without the reset the new
    // drift could end almost at once.
    if (_state == State::Braking && next == State::Drifting) _noDriftingElapsed = 0;
    _state = next;

    _isDriftingAfterDonut = _isDriftingAfterDonut && _state == State::Drifting;
    if (std::abs(reading.speedKMH) < DONUT_KMH && reading.gas >= 0) {
        _state = State::Drifting;
        _isDriftingAfterDonut = true;
    }

    // An angle of 10 with a steering inertia of 0.5 gives 5 and still holds the drift; with 0.3 it
    // gives 3 and counts as straight.
    const bool isStraight =
        std::abs(reading.driftAngle) < HOLDING_ANGLE && reading.driftAngle * reading.steeringInertia <= HOLDING_LEAN;
    _gasReleasedElapsed = reading.gas == 0 ? _gasReleasedElapsed + delta : 0;
    _brakeReleasedElapsed = reading.brake <= 0 ? _brakeReleasedElapsed + delta : 0;
    _noDriftingElapsed = isStraight ? _noDriftingElapsed + delta : 0;
}

CarDriftState::State CarDriftState::Next(const Reading& reading) const {
    if (reading.gas < 0) return State::Waiting;

    switch (_state) {
        case State::Waiting: return reading.gas > 0 ? State::Accelerating : _state;
        case State::Accelerating:
            if (reading.brake > 0 && reading.steer != 0) return State::Braking;
            return _gasReleasedElapsed > PATIENCE ? State::Waiting : _state;
        case State::Braking:
            if (reading.gas > 0 && std::abs(reading.driftAngle) > ENTRY_ANGLE) return State::Drifting;
            return _brakeReleasedElapsed > PATIENCE ? State::Waiting : _state;
        case State::Drifting:
            if (reading.speedKMH < SLOW_DRIFT_KMH && reading.gas != 0 && reading.steer != 0) return _state;
            // The two times add up: 0.6 s straight and 0.5 s off the gas end the drift, though
            // neither would alone.
            return _noDriftingElapsed + _gasReleasedElapsed > PATIENCE ? State::Waiting : _state;
    }
    return _state;
}

}  // namespace vantrel
