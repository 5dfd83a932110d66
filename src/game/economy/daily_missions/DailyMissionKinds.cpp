/*
 * Tests each kind of daily mission against game events, readings taken every frame, or both. The
 * accumulating kinds add to the progress read by LoadState and save it as they go, while those
 * that ask for a single feat save only that it is done. The odometer kinds wait until the car's
 * distance is loaded and then measure from a base reading. On success the save always comes before
 * the announcement, because DailyMissionCompleteAllMissions reads the completed flags from the
 * save.
 */
#include "game/economy/daily_missions/DailyMissionKinds.h"

#include "engine/physics/RigidBody.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarCollisionHandler.h"
#include "game/driving/props/CarColliderHybrid.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/driving/skills/CarSkillScore.h"
#include "game/driving/skills/kinds/AirSkills.h"
#include "game/driving/skills/kinds/DriftSkills.h"
#include "game/driving/stats/CarOdometerSave.h"
#include "game/driving/stats/CarStats.h"
#include "game/economy/daily_missions/DailyMissionManager.h"
#include "game/garage/Garage.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/save/economy/SaveDailyMission.h"
#include "game/world/pick_ups/StageCurrencyReward.h"
#include "game/world/side_missions/kinds/SideMissionSpeedRadar.h"

namespace vantrel {

REGISTER_TYPE(DailyMissionAccumCurrencyRewards);
REGISTER_TYPE(DailyMissionAccumDistance);
REGISTER_TYPE(DailyMissionAccumDrift);
REGISTER_TYPE(DailyMissionAccumNearMissTraffic);
REGISTER_TYPE(DailyMissionAccumSkillScore);
REGISTER_TYPE(DailyMissionAccumWreckage);
REGISTER_TYPE(DailyMissionChangeBodyworkPaintColor);
REGISTER_TYPE(DailyMissionCompleteAllMissions);
REGISTER_TYPE(DailyMissionDrift);
REGISTER_TYPE(DailyMissionDriveWithoutCollision);
REGISTER_TYPE(DailyMissionFinishRace);
REGISTER_TYPE(DailyMissionJumpInterval);
REGISTER_TYPE(DailyMissionMaintainSpeedAbove);
REGISTER_TYPE(DailyMissionReachSpeed);
REGISTER_TYPE(DailyMissionRearDriveWithoutCollision);
REGISTER_TYPE(DailyMissionSkillChainNumSkills);
REGISTER_TYPE(DailyMissionSkillChainScore);
REGISTER_TYPE(DailyMissionSpeedRadarInterval);
REGISTER_TYPE(DailyMissionUpgradeCar);
REGISTER_TYPE(DailyMissionWinRace);

void DailyMissionAccumCurrencyRewards::OnEnable() {
    Listen(StageCurrencyReward::onRewarded, [this] {
        // The event's arguments are not used: each pick-up counts as one, whatever it was worth.
        ++_collectedCoins;
        const bool completed = _collectedCoins >= _targetCoins;
        SaveProgress(_collectedCoins, completed);
        if (completed) Complete();
    });
}

void OdometerDailyMission::OnStart() {
    IDailyMission::OnStart();
    Start(FindOdometer());
}

Routine OdometerDailyMission::FindOdometer() {
    // Without a car or an odometer the routine ends here, the flag stays false and the frame tests
    // of the derived kinds do nothing.
    _odometer = _car ? _car->GetNode().InChildren<CarOdometerSave>(Inactive::Include) : nullptr;
    if (!_odometer) co_return;
    while (!_odometer->isInitialized()) co_await NextFrame();
    // The base has to be taken once the saved distance is in. Measured from a base of 0, a car
    // with 500 km on its odometer would reach a 5 km target at once.
    OnOdometerReady();
    _isOdometerInitialized = true;
    onDailyMissionInitialized(*this);
}

float OdometerDailyMission::Odometer() const {
    return _car->GetStats().odometer.kilometers();
}

void DailyMissionAccumDistance::OnOdometerReady() {
    _lastDistanceKms = Odometer();
    // Starts from the loaded progress, so the first save comes after another 0.1 km and not
    // straight away.
    _lastSaveProgressDistanceKms = _progressDistanceKms;
}

void DailyMissionAccumDistance::OnFrame() {
    if (!_isOdometerInitialized || !_car) return;
    const float kms = Odometer();
    // A reading that has not risen adds nothing, and the base is kept until the odometer passes
    // it.
    if (kms <= _lastDistanceKms) return;
    _progressDistanceKms += kms - _lastDistanceKms;
    _lastDistanceKms = kms;
    // With a target of 5 km, progress of 4.95 and a rise from 120.00 to 120.06, the sum is 5.01;
    // it completes and stores exactly 5. Below the target it saves only after more than 0.1 km,
    // which spares a save in every frame.
    if (_targetKms <= _progressDistanceKms) {
        SaveProgress(_targetKms, true);
        Complete();
    } else if (_progressDistanceKms - _lastSaveProgressDistanceKms > 0.1f) {
        SaveProgress(_progressDistanceKms, false);
        _lastSaveProgressDistanceKms = _progressDistanceKms;
    }
}

void DailyMissionDriveWithoutCollision::OnEnable() {
    Listen(CarCollisionHandler::onCarCollision, [this](const CarCollisionEventData& hit) {
        // A hit moves the base up to the present reading. With a target of 2 km and a base of 100,
        // a hit at 101.5 puts completion off to 103.5. Before the odometer is ready there is
        // nothing to move, as OnOdometerReady takes the base itself.
        if (_car && hit.car == _car && _isOdometerInitialized) _lastDistanceKms = Odometer();
    });
    Listen(CarPhysics::onResetPosition, [this](CarPhysics& car) {
        if (_car == &car && _isOdometerInitialized) _lastDistanceKms = Odometer();
    });
}

void DailyMissionDriveWithoutCollision::OnFrame() {
    if (!_isOdometerInitialized || !_car || Odometer() - _lastDistanceKms < _targetKms) return;
    SaveProgress(_targetKms, true);
    Complete();
}

void DailyMissionRearDriveWithoutCollision::OnEnable() {
    Listen(CarCollisionHandler::onCarCollision, [this](const CarCollisionEventData& hit) {
        if (_car && hit.car == _car && _isOdometerInitialized) _lastDistanceMeters = Odometer() * 1000;
    });
    Listen(CarPhysics::onResetPosition, [this](CarPhysics& car) {
        if (_car == &car && _isOdometerInitialized) _lastDistanceMeters = Odometer() * 1000;
    });
}

void DailyMissionRearDriveWithoutCollision::OnFrame() {
    if (!_isOdometerInitialized || !_car) return;
    const float meters = Odometer() * 1000;
    // Standing still ends here and keeps the distance already reversed.
    if (meters <= _lastDistanceMeters) return;
    const Ref<RigidBody> body = _car->GetRigidbody();
    const Vec3 velocity = body ? body->Velocity() : Vec3();
    // Any forward component of the velocity starts the count again: 30 m in reverse followed by a
    // metre forward leaves 0. Without a body the velocity is zero and the base stays.
    if (velocity != Vec3() && Dot(velocity, _car->GetNode().Forward()) > 0) _lastDistanceMeters = meters;
    if (meters - _lastDistanceMeters < _targetMeters) return;
    SaveProgress(_targetMeters, true);
    Complete();
}

void DailyMissionAccumDrift::OnEnable() {
    Listen(CarSkillDrift::onDriftStarted, [this](CarSkillDrift& drift) { _currentDrift = drift; });
    Listen(CarSkillDrift::onDriftFinished, [this](CarSkillDrift& drift) {
        // The finished drift joins the total and is then let go, since OnFrame adds the current
        // drift to the total and would count it twice.
        _accumMeters += drift.driftDistance();
        SaveProgress(_accumMeters, false);
        _currentDrift = nullptr;
    });
}

void DailyMissionAccumDrift::OnFrame() {
    // Completes in mid-drift: with a target of 100 and 70 already collected, a drift that reaches
    // 30 m is enough. The stored progress is the target, not the overshoot.
    if (!_currentDrift || _targetMeters > _currentDrift->driftDistance() + _accumMeters) return;
    SaveProgress(_targetMeters, true);
    Complete();
}

void DailyMissionDrift::OnEnable() {
    Listen(CarSkillDrift::onDriftStarted, [this](CarSkillDrift& drift) { _currentDrift = drift; });
    // Nothing is carried over, so two drifts of 60 m do not make one of 100.
    Listen(CarSkillDrift::onDriftFinished, [this] { _currentDrift = nullptr; });
}

void DailyMissionDrift::OnFrame() {
    if (!_currentDrift || _currentDrift->driftDistance() < _targetMeters) return;
    SaveProgress(true);
    Complete();
}

void DailyMissionAccumNearMissTraffic::OnEnable() {
    Listen(CarSkillScore::onScore, [this](const CarSkillScore& score) {
        if (score.type != CarSkillType::NearMiss) return;
        ++_accumMisses;
        const bool completed = _accumMisses >= _targetNumMisses;
        // The stored count is held at the target, even if the loaded count was already beyond it.
        SaveProgress(completed ? _targetNumMisses : _accumMisses, completed);
        if (completed) Complete();
    });
}

void DailyMissionAccumSkillScore::OnEnable() {
    Listen(CarSkillChain::onCompleted, [this](CarSkillChain& chain) {
        _accumScore += chain.totalScore();
        const bool completed = _accumScore >= _targetScore;
        // The score is stored as it is, so it can pass the target: 900 and a chain of 300 against
        // a target of 1000 store 1200.
        SaveProgress(_accumScore, completed);
        if (completed) Complete();
    });
}

void DailyMissionAccumWreckage::Describe(Fields& fields) {
    // The base call keeps the fields that every kind shares; without it only `targetIdent` would
    // be described here.
    IDailyMission::Describe(fields);
    fields("targetIdent", targetIdent);
}

void DailyMissionAccumWreckage::OnEnable() {
    Listen(CarColliderHybrid::onCrashed, [this](CarPhysics& car, CarColliderHybrid& prop) {
        // Counts only props that this car crashed into, that are scoreable and whose ident matches
        // exactly.
        if (_car != &car || !prop.isScoreable || prop.ident != targetIdent) return;
        ++_accumWreckages;
        const bool completed = _accumWreckages >= _targetNumWreckages;
        SaveProgress(completed ? _targetNumWreckages : _accumWreckages, completed);
        if (completed) Complete();
    });
}

void DailyMissionFinishRace::OnEnable() {
    Listen(MissionManager::onMissionCarCrossedFinishLane, [this](CarPhysics& car, FinishLane&) {
        // Any finishing position will do, as long as it is this car that crosses.
        if (_car != &car) return;
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionWinRace::OnEnable() {
    Listen(MissionManager::onMissionCarCrossedFinishLane, [this](CarPhysics& car, FinishLane&) {
        if (_car != &car || !MissionManager::instance || !MissionManager::instance->currentMission) return;
        // The place comes from the running mission's result for this car. Without a result, or
        // with any place but first, the kind goes on listening.
        const auto result = MissionManager::instance->currentMission->GetResult(car);
        if (!result || result->position != 1) return;
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionJumpInterval::OnEnable() {
    Listen(CarSkillAir::onCarJump, [this](CarPhysics& car, float meters) {
        // Both ends belong to the interval: for 10 to 20, a jump of 20 m counts and one of 20.5 m
        // does not.
        if (_car != &car || meters < static_cast<float>(_targetLowMeters) ||
            meters > static_cast<float>(_targetHighMeters))
            return;
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionMaintainSpeedAbove::OnFrame() {
    if (!_car) return;
    if (_car->GetStats().speedometer.speedKMH() < _targetSpeed) {
        // The time must be unbroken, so one frame below the speed throws all of it away. Driving
        // at exactly the target speed counts.
        _elapsedTime = 0;
        return;
    }
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _targetTime) return;
    SaveProgress(true);
    Complete();
}

void DailyMissionReachSpeed::OnFrame() {
    if (!_car || _car->GetStats().speedometer.speedKMH() < _targetKMH) return;
    SaveProgress(true);
    Complete();
}

void DailyMissionSkillChainNumSkills::OnEnable() {
    Listen(CarSkillChain::onCompleted, [this](CarSkillChain& chain) {
        // Tested on the completed chain, so skills from separate chains do not add up.
        if (chain.numScores() < _target) return;
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionSkillChainScore::OnEnable() {
    Listen(CarSkillChain::onCompleted, [this](CarSkillChain& chain) {
        if (static_cast<float>(chain.totalScore()) < _target) return;
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionSpeedRadarInterval::OnEnable() {
    Listen(SideMissionSpeedRadar::onSpeedRadarTriggered, [this](SideMissionSpeedRadar&, CarPhysics& car) {
        // The radar passes no speed, so it is read from the car as the event arrives. As with the
        // jump, both limits are included.
        const float kmh = car.GetStats().speedometer.speedKMH();
        if (_car != &car || kmh < static_cast<float>(_targetLowKMH) || kmh > static_cast<float>(_targetHighKMH)) return;
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionUpgradeCar::OnEnable() {
    // Counts the installation itself; neither the car nor the upgrade is looked at.
    Listen(Garage::onTuneUpgradeInstalled, [this] {
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionChangeBodyworkPaintColor::OnEnable() {
    Listen(Garage::onCustomizeHSLValueChanged, [this] {
        SaveProgress(true);
        Complete();
    });
}

void DailyMissionCompleteAllMissions::OnEnable() {
    // Tested late in the frame, so that everybody hears of the third mission before they hear of this one.
    Listen(onDailyMissionCompleted, [this](IDailyMission& kind) {
        // Check raises this same event for its own mission, which must not ask for another check.
        if (&kind != this) _isCheckDue = true;
    });
}

void DailyMissionCompleteAllMissions::OnLateFrame() {
    // The flag is cleared as it is read, so several completions in one frame lead to a single
    // check and a later one can ask again.
    if (!std::exchange(_isCheckDue, false)) return;
    Check();
}

void DailyMissionCompleteAllMissions::Check() {
    if (!data) return;
    bool isOwnCompleted = false, areOthersCompleted = true;
    for (const auto& entry : SaveDailyMission::Load(ReadOnly)->GetCurrentDailyMissions()) {
        // An entry without a config has no mission to compare and does not hold back the others.
        if (!entry->config) continue;
        if (entry->config->ident == data->ident)
            isOwnCompleted = entry->completed;
        else
            areOthersCompleted = areOthersCompleted && entry->completed;
    }
    // The stored flag keeps the mission from being announced twice, which matters because Check
    // runs again on every load and after every other completion.
    if (isOwnCompleted || !areOthersCompleted) return;
    SaveProgress(true);
    // Raises the event directly instead of calling Complete, which the other kinds use.
    onDailyMissionCompleted(*this);
}

}  // namespace vantrel
