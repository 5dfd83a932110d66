/*
 * Times the player's car through a chain of gates. Each gate reports its place to
 * `OnPlayerEnteredGate`, which fixes the direction at the first gate and then accepts only the
 * next one in that direction. `OnFrame` keeps the live time and drops a lap that stalls. Every lap
 * ends in `ResetProgress`, which cancels whatever attempt `_currentScore` still holds.
 */
#include "game/world/side_missions/kinds/SideMissionLooping.h"

#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

/// Seconds between two gates.
constexpr double MAX_INTERVAL = 3;
/// The height of the car's up vector, above which it has come out on its wheels.
constexpr float UPRIGHT = 0.6f;

}  // namespace

REGISTER_TYPE(SideMissionLooping);
REGISTER_TYPE(SideMissionLoopingCollider);

void SideMissionLooping::Describe(Fields& fields) {
    SideMission::Describe(fields);
    fields("root", root, Required);
    fields("triggerContainer", triggerContainer);
}

void SideMissionLooping::OnStart() {
    _numGates = triggerContainer ? triggerContainer->ChildCount() : 0;
    ResetProgress();
}

void SideMissionLooping::SetIsAvailable(bool available) {
    root->SetActive(available);
    if (!available) ResetProgress();
}

void SideMissionLooping::OnFrame() {
    // Counts from the last accepted gate, so touching a wrong one buys no time.
    if (_lastIndex >= 0 && Time::Precise() - _lastStepTime > MAX_INTERVAL) ResetProgress();
    if (_currentScore) _currentScore->score = LapTime();
}

void SideMissionLooping::OnPlayerEnteredGate(int order) {
    if (_numGates == 0) return;
    if (_lastIndex < 0) {
        if (order == 0 || order == _numGates - 1) StartLap(order);
        return;
    }
    // A gate out of turn is ignored and does not end the lap. With five gates entered from the far
    // end, the order is 4, 3, 2, 1, 0.
    if (order != _lastIndex + _direction) return;

    _lastIndex = order;
    _lastStepTime = Time::Precise();
    // Only the second gate tells an attempt from a car that crosses the entrance.
    if (++_steps == 2) {
        _currentScore = BeginAttempt();
        SideMissionScore::onScore(_currentScore);
    }
    if (_steps == _numGates) CompleteLap();
}

void SideMissionLooping::StartLap(int order) {
    ResetProgress();
    _lastIndex = order;
    _steps = 1;
    _firstStepTime = _lastStepTime = Time::Precise();
    _direction = order == 0 ? 1 : -1;
}

void SideMissionLooping::CompleteLap() {
    if (CarPhysics::player && CarPhysics::player->GetNode().Up().y > UPRIGHT) {
        // Taken out of `_currentScore` so that the reset below cannot cancel a finished attempt. A
        // car that is not upright skips this, and the reset then cancels its attempt.
        const auto attempt = std::exchange(_currentScore, nullptr);
        // Takes the time at the gate itself; the score still held that of the last frame.
        attempt->score = LapTime();
        ScoreAttempt(*attempt);
        attempt->finished = true;
    }
    ResetProgress();
}

void SideMissionLooping::ResetProgress() {
    _steps = _direction = 0;
    _lastIndex = -1;
    if (_currentScore) std::exchange(_currentScore, nullptr)->cancelled = true;
}

float SideMissionLooping::LapTime() const {
    return SideMissionScore::Rounded(static_cast<float>(Time::Precise() - _firstStepTime));
}

void SideMissionLoopingCollider::OnStart() {
    _looping = GetNode().InParents<SideMissionLooping>();
    // The order comes from the place among siblings, so the container should hold gates alone,
    // sorted along the track.
    _order = GetNode().SiblingIndex();
}

void SideMissionLoopingCollider::OnTriggerEnter(Collider& other) {
    if (_looping && SideMission::PlayerCarOf(other)) _looping->OnPlayerEnteredGate(GateOrder());
}

}  // namespace vantrel
