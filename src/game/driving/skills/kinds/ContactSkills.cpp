/*
 * Turns near misses, grazes, prop crashes and the awards of other skills into awards of its own.
 * Skills subscribe to static events in `OnEnable`; their handlers filter the event, compare
 * `Time::Now()` with stored times and then award. An award raises `CarSkillScore::onScore`, which
 * drives the skills that count other awards, so one handler can run inside another.
 */
#include "game/driving/skills/kinds/ContactSkills.h"

#include "game/common/Lists.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarNearMiss.h"
#include "game/driving/props/CarColliderHybrid.h"
#include "game/driving/skills/CarSkillChain.h"

namespace vantrel {
namespace {

constexpr int DAREDEVIL_MISSES = 3;
constexpr int WRECKING_BALL_AWARDS = 3;
constexpr float GRAZE_INTERVAL = 0.5f;

}  // namespace

REGISTER_TYPE(CarSkillThreadingTheNeedle);
REGISTER_TYPE(CarSkillNearMiss);
REGISTER_TYPE(CarSkillDaredevil);
REGISTER_TYPE(CarSkillTradePaint);
REGISTER_TYPE(CarSkillWreckage);
REGISTER_TYPE(CarSkillWreckingBall);

void CarSkillThreadingTheNeedle::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxTimeBetweenNearMiss", maxTimeBetweenNearMiss);
}

void CarSkillNearMiss::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarNearMissObject::onNearMiss, &CarSkillNearMiss::OnNearMiss);
}

void CarSkillNearMiss::OnNearMiss(CarPhysics& other, CarNearMissObject& object) {
    // The award is made inside the condition, so a near miss that earns nothing leaves the
    // remembered side and time untouched.
    if (!IsInitialized() || !IsOwnCar(other) || !AwardAt(SpeedKMH())) return;

    const Vec3 where = other.GetNode().PointToLocal(object.GetNode().Position());
    // In the car's own space the sign of x tells the side: 1.2 and then -0.9 multiply to -1.08, so
    // the sides differ.
    const bool isOnOtherSide = where.x * _lastSkillSensorLocalPosition.x < 0;
    if (isOnOtherSide && Time::Now() - _lastSkillTime <= _skillNeedle->maxTimeBetweenNearMiss)
        AwardHosted(*_skillNeedle);
    // Stored after the comparison, which needs the previous miss. Left, right, left at 0.4 s apart
    // earns the needle award twice.
    _lastSkillSensorLocalPosition = where;
    _lastSkillTime = Time::Now();
}

void CarSkillDaredevil::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxTimeBetweenSkills", maxTimeBetweenSkills);
}

void CarSkillDaredevil::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillDaredevil::OnScore);
}

void CarSkillDaredevil::OnScore(const CarSkillScore& score) {
    if (score.type != Type::NearMiss) return;
    // The gap runs from the previous near miss, not from the first: with a limit of 3 s, misses at
    // 10, 12.9 and 15.8 s still make three in a row.
    if (Time::Now() - _lastSkillTime > maxTimeBetweenSkills) _numSkillsInARow = 0;
    if (++_numSkillsInARow >= DAREDEVIL_MISSES) {
        AwardAt(0);
        _numSkillsInARow = 0;
    }
    _lastSkillTime = Time::Now();
}

void CarSkillTradePaint::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarNearMissObject::onGraze, &CarSkillTradePaint::OnGraze);
}

void CarSkillTradePaint::OnGraze(CarPhysics& other, CarNearMissObject&) {
    if (Time::Now() - _lastGrazeTime < GRAZE_INTERVAL || !IsOwnCar(other)) return;
    // The interval starts at an awarded graze; one that earns nothing does not delay the next.
    if (AwardAt(SpeedKMH())) _lastGrazeTime = Time::Now();
}

void CarSkillWreckage::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("inARowMaxInterval", inARowMaxInterval);
    fields("maxTimeBetweenScores", maxTimeBetweenScores);
}

void CarSkillWreckage::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarColliderHybrid::onCrashed, &CarSkillWreckage::OnCrashed);
}

void CarSkillWreckage::OnCrashed(CarPhysics& other, CarColliderHybrid& prop) {
    if (!IsOwnCar(other) || !prop.isScoreable) return;
    if (Time::Now() - _lastCrashTime >= inARowMaxInterval) {
        _numCrashesInARow = 0;
        _performedLevels.clear();
    }
    // Renewed by each scoreable crash, even one without an award, so the row lasts as long as the
    // gaps stay short.
    _lastCrashTime = Time::Now();

    const Entry* entry = EntryAt(static_cast<float>(++_numCrashesInARow));
    if (!entry) return;
    // With 3 s between scores, a level earned at 10 s is skipped at 12 s and awarded again at 13.5
    // s.
    if (Contains(_performedLevels, entry->level) && Time::Now() - _lastScoreTime <= maxTimeBetweenScores) return;

    Award(*entry);
    _performedLevels.push_back(entry->level);
    _lastScoreTime = Time::Now();
    // The count starts over, but the levels stay listed, so a quick second climb still has to wait
    // for each of them.
    if (entry->level == Level::Ultimate) _numCrashesInARow = 0;
}

void CarSkillWreckingBall::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("minTimeBetweenSkills", minTimeBetweenSkills);
}

void CarSkillWreckingBall::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillWreckingBall::OnScore);
    // Either end of a chain clears the count, so the wreckage awards must fall within one chain.
    Listen(CarSkillChain::onCompleted, &CarSkillWreckingBall::OnChainEnded);
    Listen(CarSkillChain::onCancelled, &CarSkillWreckingBall::OnChainEnded);
}

void CarSkillWreckingBall::OnScore(const CarSkillScore& score) {
    if (Time::Now() - _skillTime < minTimeBetweenSkills) return;
    _skillsInARow = score.type == Type::Wreckage ? _skillsInARow + 1 : 0;
    if (_skillsInARow < WRECKING_BALL_AWARDS) return;
    // Its own award comes back here and clears the count.
    AwardAt(0);
    // Set after the award on purpose: set earlier, the nested call would return at the time check
    // and leave the count at 3, and one wreckage award after the pause would be enough.
    _skillTime = Time::Now();
}

}  // namespace vantrel
