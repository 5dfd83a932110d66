/*
 * Measures how far the car slides and builds further skills on that slide. `CarSkillDrift` adds up
 * distance frame by frame, awards the levels it reaches and announces the drift's start and finish
 * through static events. Other skills react to the start event, or look up the car's
 * `CarSkillDrift` and ask for its level count or distance. By level count, a drift exists from its
 * first award until `FinishCurrentDrift`, so a short slide without an award does not count.
 */
#include "game/driving/skills/kinds/DriftSkills.h"

#include "engine/physics/Collider.h"
#include "game/common/Lists.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarCollisionHandler.h"
#include "game/driving/collisions/CarNearMiss.h"
#include "game/driving/handling/CarTune.h"
#include "game/driving/skills/CarSkillChain.h"

namespace vantrel {
namespace {

constexpr float MIN_DRIFT_KMH = 30;
/// Seconds that a drift survives without sliding, which is enough to swing the other way.
constexpr float DRIFT_GRACE = 0.8f;
// Seconds before the top level is awarded again within the same drift.
constexpr float TOP_LEVEL_INTERVAL = 2;
/// Seconds from the handbrake to the drift's first award.
constexpr float HANDBRAKE_WINDOW = 1;

bool IsUnderWay(const Ref<CarSkillDrift>& drift) {
    return drift && drift->performedLevelsCount() > 0;
}

}  // namespace

REGISTER_TYPE(CarSkillDrift);
REGISTER_TYPE(CarSkillEDrift);
REGISTER_TYPE(CarSkillLuckyScape);
REGISTER_TYPE(CarSkillShowoff);
REGISTER_TYPE(CarSkillSideswipe);
REGISTER_TYPE(CarSkillDriftTap);
REGISTER_TYPE(CarSkillEbisuStyle);

void CarSkillDrift::OnEnable() {
    CarSkill::OnEnable();
    // A cancelled chain also ends the drift: the distance restarts at 0 even if the car is still
    // sliding.
    Listen(CarSkillChain::onCancelled, &CarSkillDrift::FinishCurrentDrift);
}

void CarSkillDrift::OnInitialized() {
    _tune = car()->GetTune();
}

void CarSkillDrift::OnFrame() {
    if (!IsInitialized()) return;
    if (IsGrounded() && SpeedKMH() > MIN_DRIFT_KMH && _tune->IsDrifting()) {
        _noDriftElapsed = 0;
        // Speed times frame time gives metres: 20 m/s over 0.02 s adds 0.4.
        _driftDistance += Length(Velocity()) * Time::Delta();
        ScoreDistance();
    } else {
        _noDriftElapsed += Time::Delta();
    }
    // Until the grace runs out the distance is kept, so a change of direction continues the same
    // drift. After that this runs on each frame without a slide.
    if (_noDriftElapsed > DRIFT_GRACE) FinishCurrentDrift();
}

void CarSkillDrift::ScoreDistance() {
    const Entry* entry = EntryAt(_driftDistance);
    if (!entry) return;
    // Lower levels pay once per drift. The top one repeats: awarded at 10 s, it is due again just
    // after 12 s.
    const bool isDueAgain = entry->level == Level::Ultimate && Time::Now() - _lastScoreTime > TOP_LEVEL_INTERVAL;
    if (Contains(_performedLevels, entry->level) && !isDueAgain) return;

    Award(*entry);
    // The award and this event both go out before the level is stored, so at a drift's first award
    // listeners still see `performedLevelsCount()` at 0.
    if (_performedLevels.empty()) onDriftStarted(*this);
    _performedLevels.push_back(entry->level);
    _lastScoreTime = Time::Now();
}

void CarSkillDrift::FinishCurrentDrift() {
    // Raised before the reset, as listeners may read the distance. The cleared list keeps repeated
    // calls from announcing the same finish twice.
    if (!_performedLevels.empty()) onDriftFinished(*this);
    _driftDistance = 0;
    _performedLevels.clear();
}

void CarSkillEDrift::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillDrift::onDriftStarted, &CarSkillEDrift::OnDriftStarted);
}

void CarSkillEDrift::OnFrame() {
    if (car()->GetHandbrakeInput() <= 0) return;
    // Overwritten on each frame with the handbrake on, so the values of the last such frame remain
    // after release.
    _lastHandbrakeTime = Time::Now();
    _carSpeedKMH = SpeedKMH();
}

void CarSkillEDrift::OnDriftStarted() {
    // Released at 10 s with the first drift award at 10.7 s, this scores the speed stored at
    // release, not the current one, which the slide may have changed.
    if (Time::Now() - _lastHandbrakeTime < HANDBRAKE_WINDOW) AwardAt(_carSpeedKMH);
}

void CarSkillDuringDrift::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("minTimeElapsedBetweenSkills", minTimeElapsedBetweenSkills);
}

void CarSkillDuringDrift::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillDuringDrift::OnScore);
}

void CarSkillDuringDrift::OnScore(const CarSkillScore& score) {
    // The derived classes differ in the award they wait for. None waits for its own type, so its
    // own award is ignored here.
    if (score.type != _provokingKind || !IsUnderWay(_skillDrift)) return;
    if (Time::Now() - _lastSkillTime < minTimeElapsedBetweenSkills) return;
    AwardAt(0);
    _lastSkillTime = Time::Now();
}

void CarSkillDriftTap::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("timeBetweenSkills", timeBetweenSkills);
}

bool CarSkillDriftTap::IsCollisionTapObject(const Collision& collision) {
    // Without a body the first test decides and the collider is not consulted. With one, a
    // `CarNearMissObject` must be found among the parents.
    return !collision.otherBody || collision.otherCollider->GetNode().InParents<CarNearMissObject>();
}

void CarSkillDriftTap::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarCollisionHandler::onCarCollision, &CarSkillDriftTap::OnCarCollision);
}

void CarSkillDriftTap::OnCarCollision(const CarCollisionEventData& data) {
    if (Time::Now() - _lastSkillTime < timeBetweenSkills || data.car != car() || !IsUnderWay(_skillDrift)) return;
    // The empty check must precede the access to `contacts[0]` below.
    if (!data.IsCleanSkillCollision() || data.collision->contacts.empty()) return;
    // In the car's own space z is negative behind its origin: a contact at -1.8 counts, one at 0
    // or 1.2 does not.
    if (car()->GetNode().PointToLocal(data.collision->contacts[0].point).z >= 0) return;
    AwardAt(0);
    _lastSkillTime = Time::Now();
}

void CarSkillEbisuStyle::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxSucessionDuration", maxSucessionDuration);
}

void CarSkillEbisuStyle::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillEbisuStyle::OnScore);
}

void CarSkillEbisuStyle::OnFrame() {
    // The clock stands still once the slide has distance. If sliding starts 0.6 s after the jump's
    // award and needs 2 s more to earn its own, the clock still reads 0.6.
    if (_skillDrift && _skillDrift->driftDistance() == 0) _elapsedSinceSkillAir += Time::Delta();
}

void CarSkillEbisuStyle::OnScore(const CarSkillScore& score) {
    if (score.level == Level::Standard) return;
    if (score.type == Type::Air) _elapsedSinceSkillAir = 0;
    if (score.type == Type::Drift && _elapsedSinceSkillAir <= maxSucessionDuration) {
        AwardAt(0);
        // Puts the clock beyond the default limit, so one jump pays for one drift.
        _elapsedSinceSkillAir = LONG_AGO;
    }
}

}  // namespace vantrel
