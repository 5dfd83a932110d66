/*
 * Judges how the car itself moves: wheelspin, reversing turns, half turns, speed and balance on
 * two wheels. These skills mostly poll the car in `OnFrame` and add up frame times, while the half
 * turn runs as coroutines and two others react to `CarSkillScore::onScore`. Speed is signed,
 * negative when rolling backwards, and directions are compared by dot products. Grace times and
 * pauses between awards keep brief interruptions from ending a feat and one feat from paying on
 * each frame.
 */
#include "game/driving/skills/kinds/MotionSkills.h"

#include "game/driving/CarPhysics.h"
#include "game/driving/skills/CarSkillChain.h"

namespace vantrel {
namespace {

// Below this in either direction the car counts as standing.
constexpr float STANDSTILL_KMH = 1;

constexpr float MAX_BURNOUT_KMH = 50;
constexpr float MIN_BURNOUT_GAS = 0.5f, MIN_BURNOUT_SLIP = 10;
constexpr float BURNOUT_GRACE = 0.5f;

constexpr float J_TURN_INTERVAL = 1;
/// Seconds from rolling backwards to rolling forwards.
constexpr float J_TURN_WINDOW = 0.5f;
// A cosine: the new direction of travel may differ from the old by about 53 degrees.
constexpr float J_TURN_ALIGNMENT = 0.6f;

constexpr size_t HALF_TURN_SAMPLES = 10;
constexpr float HALF_TURN_SAMPLE_INTERVAL = 0.1f;
constexpr float HALF_TURN_INTERVAL = 2, HALF_TURN_HOLD = 1;
// Reached once the nose has turned by about 134 degrees.
constexpr float HALF_TURN_REVERSAL = 0.7f;

constexpr float TWO_WHEELS_ALIGNMENT = 0.7f;
constexpr float TWO_WHEELS_MIN_TIME = 0.3f, TWO_WHEELS_INTERVAL = 2;

}  // namespace

REGISTER_TYPE(CarSkillBurnout);
REGISTER_TYPE(CarSkillJTurn);
REGISTER_TYPE(CarSkillOneEighty);
REGISTER_TYPE(CarSkillSpeed);
REGISTER_TYPE(CarSkillTwoWheels);
REGISTER_TYPE(CarSkillHardCharger);
REGISTER_TYPE(CarSkillInARow);

void CarSkillBurnout::OnFrame() {
    if (!IsInitialized()) return;
    // Two thresholds keep the flag steady: 51 km/h sets it, slowing to 20 does not clear it, 0.5
    // does. Wheelspin on the move therefore earns nothing after a fast run until the car has
    // stopped.
    _mustStop = _mustStop ? std::abs(SpeedKMH()) >= STANDSTILL_KMH : SpeedKMH() > MAX_BURNOUT_KMH;

    if (!_mustStop && IsGrounded() && car()->GetGasInput() > MIN_BURNOUT_GAS &&
        car()->GetTireSlip() > MIN_BURNOUT_SLIP) {
        _elapsedWithoutBurningOut = 0;
        _elapsedBurnout += Time::Delta();
        AwardNewLevel(_elapsedBurnout, _performedLevels);
        return;
    }
    // The gap adds nothing to the burnout, but a short one keeps the seconds already gathered.
    _elapsedWithoutBurningOut += Time::Delta();
    if (_elapsedWithoutBurningOut > BURNOUT_GRACE) {
        _elapsedBurnout = 0;
        // Cleared together with the time, so the next burnout can earn the same levels again.
        _performedLevels.clear();
    }
}

void CarSkillJTurn::OnFrame() {
    if (!IsInitialized() || Time::Now() - _lastJTurn < J_TURN_INTERVAL || !IsGrounded()) return;

    if (SpeedKMH() <= -STANDSTILL_KMH) {
        // Renewed while reversing, so the last moment before the turn remains. The direction of
        // travel is compared, not that of the nose, because the body swings round while the car
        // keeps going the same way.
        _lastReverseVelocity = Velocity();
        _lastReverseTime = Time::Now();
    } else if (SpeedKMH() >= STANDSTILL_KMH && Time::Now() - _lastReverseTime < J_TURN_WINDOW &&
               Dot(Normalize(_lastReverseVelocity), Normalize(Velocity())) > J_TURN_ALIGNMENT) {
        AwardAt(UnitsSpeed::GetKMH(Length(Velocity())));
        _lastJTurn = Time::Now();
    }
}

Routine CarSkillOneEighty::TakeSamples() {
    for (;;) {
        // A turn in the air must not count, so sampling starts afresh after landing.
        if (!IsGrounded()) _stats.clear();
        // With a sample stored on each round, the front one is 10 × 0.1 = 1 second old here.
        if (_stats.size() == HALF_TURN_SAMPLES) {
            const bool isReady = !_onConfirm && Time::Now() - _lastOneEighty > HALF_TURN_INTERVAL;
            // `Confirm` takes its sample by value, so it keeps its own copy when the deque drops
            // the front one below.
            if (isReady && Reversal(_stats.front()) > HALF_TURN_REVERSAL) Start(Confirm(_stats.front()));
            _stats.pop_front();
        }
        if (SpeedKMH() > 0) _stats.push_back({car()->GetNode().Forward(), SpeedKMH()});
        co_await Seconds(HALF_TURN_SAMPLE_INTERVAL);
    }
}

Routine CarSkillOneEighty::Confirm(CarStats before) {
    _onConfirm = true;
    float elapsed = 0;
    // Ends either when the hold is complete or as soon as the car turns back too far; the elapsed
    // time tells which below.
    while (elapsed < HALF_TURN_HOLD && Reversal(before) >= HALF_TURN_REVERSAL) {
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    if (elapsed >= HALF_TURN_HOLD && AwardAt(before.speedKMH)) _lastOneEighty = Time::Now();
    // Cleared after success and failure alike; left set, it would block all later half turns.
    _onConfirm = false;
}

float CarSkillOneEighty::Reversal(const CarStats& before) const {
    return -Dot(before.forward, car()->GetNode().Forward());
}

void CarSkillSustained::AwardEvery(float seconds, float value) {
    const Entry* entry = EntryAt(value);
    // A higher level than the last pays at once, an equal or lower one waits. With 3 s between
    // awards, a top award at 10 s holds back a lower one until 13 s; climbing again after that
    // pays immediately.
    if (!entry || (entry->level <= _lastLevel && Time::Now() - _lastScoreTime < seconds)) return;
    Award(*entry);
    _lastLevel = entry->level;
    _lastScoreTime = Time::Now();
}

void CarSkillSpeed::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("spawnMaxLevelScoreDuration", spawnMaxLevelScoreDuration);
}

void CarSkillTwoWheels::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("minSpeedKMH", minSpeedKMH);
    fields("minAngle", minAngle);
}

void CarSkillTwoWheels::OnFrame() {
    if (!IsInitialized()) return;
    // Being too slow or out of line while on two wheels merely pauses the count; a third wheel on
    // the ground resets it.
    if (!IsOnTwoWheels()) {
        // A hop does not end it, but scores nothing either.
        if (car()->GetNumWheelsGrounded() > 2) _elapsedTwoWheels = _maxAngleZ = 0;
        return;
    }
    _elapsedTwoWheels += Time::Delta();
    // The largest lean is kept, so with a minimum of 15 a car that reached 16 and now balances at
    // 12 still scores.
    _maxAngleZ = std::max(_maxAngleZ, std::abs(AngleDifference(0, ToEuler(car()->GetNode().Rotation()).z)));
    if (_elapsedTwoWheels > TWO_WHEELS_MIN_TIME && _maxAngleZ >= minAngle)
        AwardEvery(TWO_WHEELS_INTERVAL, _elapsedTwoWheels);
}

bool CarSkillTwoWheels::IsOnTwoWheels() const {
    // The inequality holds when exactly one side has contact, so neither flying nor driving flat
    // counts. The dot product rules out travel more than about 45 degrees off the nose.
    return car()->AreLeftWheelsGrounded() != car()->AreRightWheelsGrounded() && SpeedKMH() >= minSpeedKMH &&
           Dot(Normalize(Velocity()), car()->GetNode().Forward()) > TWO_WHEELS_ALIGNMENT;
}

void CarSkillHardCharger::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxTimeBetweenBurnoutAndSpeed", maxTimeBetweenBurnoutAndSpeed);
}

void CarSkillHardCharger::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillHardCharger::OnScore);
}

void CarSkillHardCharger::OnScore(const CarSkillScore& score) {
    if (score.type == Type::Burnout) _timeBurnoutSkill = Time::Now();
    if (score.type == Type::Speed && Time::Now() - _timeBurnoutSkill <= maxTimeBetweenBurnoutAndSpeed) {
        AwardAt(0);
        // Uses up the burnout, so further speed awards need a new one.
        _timeBurnoutSkill = NEVER;
    }
}

void CarSkillInARow::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillInARow::OnScore);
    Listen(CarSkillChain::onCompleted, &CarSkillInARow::OnChainEnded);
    Listen(CarSkillChain::onCancelled, &CarSkillInARow::OnChainEnded);
}

// Looks up the chain's base score after each award. The levels are forgotten when the chain
// completes or is cancelled, so the next chain can earn them again.
void CarSkillInARow::OnScore() {
    AwardNewLevel(static_cast<float>(chain()->baseScore()), _performedLevels);
}

}  // namespace vantrel
