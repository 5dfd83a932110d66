/*
 * A car that enters the trigger while rising fast enough starts an attempt, which fixes the height
 * to measure from. `OnFrame` then updates the score for as long as the car still moves up, and the
 * first frame without upward speed closes the attempt and announces it.
 */
#include "game/world/side_missions/kinds/SideMissionVerticalJump.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

/// M/s.
constexpr float MIN_CLIMB = 5;

}  // namespace

REGISTER_TYPE(SideMissionVerticalJump);

void SideMissionVerticalJump::Describe(Fields& fields) {
    SideMission::Describe(fields);
    fields("root", root, Required);
    fields("trigger", trigger, Required);
}

void SideMissionVerticalJump::SetIsAvailable(bool available) {
    root->SetActive(available);
    trigger->SetEnabled(available);
}

void SideMissionVerticalJump::OnTriggerEnter(Collider& other) {
    const Ref<CarPhysics> car = PlayerCarOf(other);
    // An attempt that is under way blocks another, so entering again in mid-climb keeps the first
    // start height. A climb of exactly 5 m/s is still too slow.
    if (!car || _currentScore || car->GetRigidbody()->Velocity().y <= MIN_CLIMB) return;
    _currentScore = BeginAttempt();
    SideMissionScore::onScore(_currentScore);
    _startPosition = car->GetNode().Position();
}

void SideMissionVerticalJump::OnFrame() {
    if (!_currentScore || !CarPhysics::player) return;
    CarPhysics& car = *CarPhysics::player;
    if (car.GetRigidbody()->Velocity().y > 0) {
        _currentScore->score = SideMissionScore::Rounded(std::max(car.GetNode().Position().y - _startPosition.y, 0.f));
        return;
    }

    // The member is emptied before the calls below, so whoever they reach finds no attempt running
    // here.
    const auto attempt = std::exchange(_currentScore, nullptr);
    ScoreAttempt(*attempt);
    onVerticalJumpTriggered(*this, car, attempt->score);
    attempt->finished = true;
}

}  // namespace vantrel
