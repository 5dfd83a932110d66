/*
 * Keeps running totals for the player's car and writes them into the achievement save record in
 * batches. `OnMissionInitialized` loads the saved totals; after that the event handlers and the
 * speed check in `OnFrame` change only the members and raise `_isDirty`. A timer in `OnFrame` then
 * leads to `Flush`, which overwrites the saved totals with the members, so the members must have
 * been loaded before a flush. Skill scores take another path: they wait in `_pendingScores` and
 * are added to the record one by one.
 */
#include "game/economy/achievements/CarAchievementHandler.h"

#include "game/common/SaturatingAdd.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarNearMiss.h"
#include "game/driving/props/CarColliderHybrid.h"
#include "game/driving/skills/kinds/AirSkills.h"
#include "game/driving/skills/kinds/DriftSkills.h"
#include "game/driving/stats/CarStats.h"
#include "game/missions/MissionManager.h"
#include "game/save/economy/SaveAchievement.h"
#include "game/world/pick_ups/StageCurrencyReward.h"

namespace vantrel {

REGISTER_TYPE(CarAchievementHandler);

void CarAchievementHandler::OnCreate() {
    _car = GetNode().InParents<CarPhysics>(Inactive::Include);
}

void CarAchievementHandler::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarAchievementHandler::OnMissionInitialized);
    Listen(StageCurrencyReward::onRewarded, [this] {
        _collectedStageCoins = SaturatingAdd(_collectedStageCoins, 1);
        _isDirty = true;
    });
    Listen(CarSkillDrift::onDriftFinished, &CarAchievementHandler::OnDriftFinished);
    Listen(CarSkillAir::onCarJump, &CarAchievementHandler::OnCarJump);
    Listen(CarNearMissObject::onNearMiss, [this](CarPhysics& car, CarNearMissObject&) { OnNearMiss(car); });
    Listen(CarColliderHybrid::onCrashed, &CarAchievementHandler::OnCrashed);
    Listen(CarSkillScore::onScore, [this](const CarSkillScore& score) {
        _pendingScores.push_back(score);
        _isDirty = true;
    });
}

void CarAchievementHandler::OnDisable() {
    // The car goes away at the end of a mission or with its scene: what it counted since the last flush is kept.
    if (_initialized && (_isDirty || !_pendingScores.empty())) Flush();
}

void CarAchievementHandler::OnMissionInitialized() {
    if (!_car || !_car->IsPlayer()) {
        // This leaves before `_initialized` is set, so switching off a car that is not the
        // player's writes nothing to the record.
        GetNode().SetActive(false);
        return;
    }
    const auto record = SaveAchievement::Load(ReadOnly);
    _collectedStageCoins = record->collectedStageCoins;
    _maxDrift = record->maxDriftDistanceUnits;
    _driftAccum = record->driftDistanceAccumUnits;
    _maxJump = record->maxJumpDistanceUnits;
    _jumpAccum = record->jumpDistanceAccumUnits;
    _maxSpeedUnitsPerSecond = record->maxSpeedUnitsPerSecond;
    _nearMissAccum = record->nearMissAccum;
    _wreckageAccum = record->wreckageAccum;
    _initialized = true;
}

void CarAchievementHandler::OnDriftFinished(CarSkillDrift& drift) {
    // The event is shared by all cars, so drifts of the others are dropped here; the jump,
    // near-miss and crash handlers make the same check.
    if (!_car || drift.car() != _car) return;
    // The record keeps both the best single drift and the sum: after drifts of 40 and 25 units the
    // best is at least 40 and the sum has grown by 65.
    _maxDrift = std::max(_maxDrift, drift.driftDistance());
    _driftAccum += drift.driftDistance();
    _isDirty = true;
}

void CarAchievementHandler::OnCarJump(CarPhysics& car, float distance) {
    if (_car != &car) return;
    _maxJump = std::max(_maxJump, distance);
    _jumpAccum += distance;
    _isDirty = true;
}

void CarAchievementHandler::OnNearMiss(CarPhysics& car) {
    if (_car != &car) return;
    _nearMissAccum = SaturatingAdd(_nearMissAccum, 1);
    _isDirty = true;
}

void CarAchievementHandler::OnCrashed(CarPhysics& car, CarColliderHybrid& prop) {
    if (_car != &car || !prop.isScoreable) return;
    _wreckageAccum = SaturatingAdd(_wreckageAccum, 1);
    _isDirty = true;
}

void CarAchievementHandler::OnFrame() {
    if (!_initialized || !_car) return;
    const float speed = _car->GetStats().speedometer.speedUnitsPerSecond;
    if (speed > _maxSpeedUnitsPerSecond) {
        _maxSpeedUnitsPerSecond = speed;
        _isDirty = true;
    } else if (!_isDirty) {
        // With nothing to save the timer stands still, so the delay is counted from a change and
        // not from the last flush.
        return;
    }
    // Later changes do not restart the timer, so a steady run of events cannot put off the save:
    // changes at 10 s and 12 s are both written at about 13 s.
    _elapsedDirty += Time::Delta();
    if (_elapsedDirty < FLUSH_DELAY) return;
    Flush();
}

void CarAchievementHandler::Flush() {
    const auto record = SaveAchievement::Load(PrivateCopy);
    record->collectedStageCoins = _collectedStageCoins;
    record->maxDriftDistanceUnits = _maxDrift;
    record->driftDistanceAccumUnits = _driftAccum;
    record->maxJumpDistanceUnits = _maxJump;
    record->jumpDistanceAccumUnits = _jumpAccum;
    record->maxSpeedUnitsPerSecond = _maxSpeedUnitsPerSecond;
    record->nearMissAccum = _nearMissAccum;
    record->wreckageAccum = _wreckageAccum;
    for (const CarSkillScore& score : _pendingScores) record->AddSkillScore(score);
    // The scores are added to the record, not copied over it as the totals are, so any left here
    // would be counted again by the next flush.
    _pendingScores.clear();
    record->Save();
    _elapsedDirty = 0;
    _isDirty = false;
    // Raised after the save and the reset, so a listener finds `isDirty()` false.
    onMetricsFlushed();
}

}  // namespace vantrel
