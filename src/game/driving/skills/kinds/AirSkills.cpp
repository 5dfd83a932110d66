/*
 * Rates jumps and the feats tied to them. CarSkillAir times a flight and awards its distance on a
 * good landing. The other skills here hear awards through CarSkillScore::onScore and add their own
 * when their conditions are met. What was noted in flight is wiped only in the late frame, after
 * the landing's award.
 */
#include "game/driving/skills/kinds/AirSkills.h"

#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarCollisionHandler.h"

namespace vantrel {
namespace {

/// The cosine of the tilt at which a landing still counts.
constexpr float UPRIGHT = 0.6f;
constexpr int KANGAROO_JUMPS = 3;

}  // namespace

REGISTER_TYPE(CarSkillAir);
REGISTER_TYPE(CarSkillAirbonePass);
REGISTER_TYPE(CarSkillCrashLanding);
REGISTER_TYPE(CarSkillBarrelRoll);
REGISTER_TYPE(CarSkillKangaroo);
REGISTER_TYPE(CarSkillStuntman);

void CarSkillAir::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("minAirTime", minAirTime);
}

void CarSkillAir::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarCollisionHandler::onCarCollision, &CarSkillAir::OnCarCollision);
    Listen(CarPhysics::onResetPosition, &CarSkillAir::OnResetPosition);
}

void CarSkillAir::OnFrame() {
    if (!IsInitialized()) return;
    const bool isGrounded = IsGrounded();
    if (isGrounded) {
        Land();
    } else {
        // Passes only in the first frame of a flight, so the distance counts from the take-off.
        if (_wasGrounded) _launchPos = car()->GetNode().Position();
        _onAirTime += Time::Delta();
    }
    _wasGrounded = isGrounded;
}

void CarSkillAir::Land() {
    const Node& body = car()->GetNode();
    // With the default minAirTime of 1, a flight of 1.2 seconds over 30 metres of ground awards
    // 30. A tilt of 60 degrees has a cosine of 0.5 and earns nothing.
    if (!_cancelByCollision && _onAirTime >= minAirTime && Dot(body.Up(), UP) > UPRIGHT) {
        const float distance = Length(GroundPlane(body.Position() - _launchPos));
        AwardAt(distance);
        onCarJump(*car(), distance);
    }
    // Land runs in each grounded frame, so this also keeps a car that stays on the road from being
    // awarded again.
    _onAirTime = 0;
    _cancelByCollision = false;
}

void CarSkillAir::OnCarCollision(const CarCollisionEventData& data) {
    if (data.car == car() && data.IsCancelableSkillCollision()) _cancelByCollision = true;
}

void CarSkillAir::OnResetPosition(CarPhysics& other) {
    // The way back to the road is not part of the jump.
    if (IsOwnCar(other)) _cancelByCollision = true;
}

void CarSkillDuringJump::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillDuringJump::OnScore);
}

void CarSkillDuringJump::OnLateFrame() {
    // Late, so that the landing's award has been heard.
    if (IsGrounded()) _wasEarnedInAir = false;
}

void CarSkillDuringJump::OnScore(const CarSkillScore& score) {
    // The skill in flight is only noted; the landing's Air award pays it out. Without that award
    // the note lapses in OnLateFrame.
    if (score.type == _provokingKind && !IsGrounded()) _wasEarnedInAir = true;
    if (score.type == Type::Air && _wasEarnedInAir) AwardAt(0);
}

void CarSkillBarrelRoll::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillBarrelRoll::OnScore);
}

void CarSkillBarrelRoll::OnLateFrame() {
    if (IsGrounded()) {
        _left = _right = _up = false;
        return;
    }
    // One flight must show all three sides, in any order: 90, 180 and 270 degrees do, while
    // tipping to 90 and back sets just _left.
    const float roll = ToEuler(car()->GetNode().LocalRotation()).z;
    _left |= roll > 45 && roll < 135;
    _up |= roll > 135 && roll < 225;
    _right |= roll > 225 && roll < 315;
}

void CarSkillBarrelRoll::OnScore(const CarSkillScore& score) {
    if (score.type == Type::Air && _left && _up && _right) AwardAt(0);
}

void CarSkillKangaroo::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxTimeBetweenSkills", maxTimeBetweenSkills);
}

void CarSkillKangaroo::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillKangaroo::OnScore);
}

void CarSkillKangaroo::OnFrame() {
    // Only time on the ground counts, and it starts anew after each flight, so a long jump does
    // not break the row.
    _elapsedGrounded = IsGrounded() ? _elapsedGrounded + Time::Delta() : 0;
    if (_elapsedGrounded > maxTimeBetweenSkills) _numSkillsInARow = 0;
}

void CarSkillKangaroo::OnScore(const CarSkillScore& score) {
    // Only Air awards reach the increment. The first two return here; the third pays out and the
    // count starts over.
    if (score.type != Type::Air || ++_numSkillsInARow < KANGAROO_JUMPS) return;
    AwardAt(0);
    _numSkillsInARow = 0;
}

void CarSkillStuntman::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxSucessionDuration", maxSucessionDuration);
}

void CarSkillStuntman::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillStuntman::OnScore);
}

void CarSkillStuntman::OnScore(const CarSkillScore& score) {
    if (score.type == Type::Air) _lastSkillAirTime = Time::Now();
    // After a landing at 10 seconds, with the default of 2, a near miss at 11.5 counts and one at
    // 12.5 does not.
    if (score.type == Type::NearMiss && Time::Now() - _lastSkillAirTime <= maxSucessionDuration) {
        AwardAt(0);
        // A second near miss at 11.8 now measures 11.8 seconds and earns nothing more from that
        // landing.
        _lastSkillAirTime = 0;
    }
}

}  // namespace vantrel
