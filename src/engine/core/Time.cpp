/*
 * Turns clock readings into game time once a frame, and lets physics time follow in fixed steps.
 * After BeginFrame, BeginPhysicsStep returns true for each step that is due, and EndPhysicsStep
 * must close it before the frame's own time is shown again.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel {
namespace {

/// The float step is a little short of 0.02, which would add up to a stray step.
constexpr double PRECISE_STEP = 0.02;
// Sums of 0.02 drift by tiny amounts. Without the slack a step due exactly now could slip into the
// next frame.
constexpr double ROUNDING_SLACK = 1e-7;

const Clock& Require(const Clock* clock) {
    if (!clock) throw std::logic_error("the clock was read while no engine is running");
    return *clock;
}

}  // namespace

double Time::Real() {
    return Require(_clock).Seconds();
}

DateTime Time::LocalNow() {
    return UtcNow() + Require(_clock).LocalOffset();
}

DateTime Time::UtcNow() {
    return Require(_clock).Utc();
}

void Time::SetScale(float scale) {
    // A negative scale and NaN both become 0.
    _scale = scale > 0 ? scale : 0;
}

float Time::StepFraction() {
    // The slack can put physics time slightly ahead, which would give a negative fraction.
    return static_cast<float>(std::clamp((_scaledTime - _physicsTime) / PRECISE_STEP, 0.0, 1.0));
}

void Time::Reset(const Clock* clock) {
    _clock = clock;
    _scaledTime = _unscaledTime = _physicsTime = 0;
    _delta = _unscaledDelta = 0;
    _scale = 1;
    _frame = 0;
    if (clock) SkipToPresent();
}

void Time::BeginFrame() {
    const double reading = Real();
    const double elapsed = reading - _lastReading;
    // The cap comes before the scale: a stall of 3 s at scale 0.5 adds 0.1 s of game time, while
    // unscaled time gains all 3 s.
    const double scaled = std::min<double>(elapsed, MAX_DELTA) * _scale;
    _lastReading = reading;
    _unscaledTime += elapsed;
    _scaledTime += scaled;
    _unscaledDelta = static_cast<float>(elapsed);
    _delta = static_cast<float>(scaled);
    ++_frame;
}

void Time::SkipToPresent() {
    _lastReading = Real();
}

bool Time::BeginPhysicsStep() {
    if (_physicsTime + PRECISE_STEP > _scaledTime + ROUNDING_SLACK) return false;
    _physicsTime += PRECISE_STEP;
    _isInPhysicsStep = true;
    return true;
}

}  // namespace vantrel
