/*
 * Declares the daily mission kinds, each a component that overrides only the hooks it needs.
 * LoadState reads the targets, with the stored progress for the kinds that accumulate; OnEnable
 * subscribes to events and OnFrame polls. RestartMeasuring drops a base reading or a drift that
 * began earlier. The odometer kinds share a base class that holds their measuring back until the
 * distance is known.
 */
#pragma once

#include "game/economy/daily_missions/IDailyMission.h"

namespace vantrel {

class CarColliderHybrid;
class CarOdometerSave;
class CarSkillChain;
class CarSkillDrift;
class FinishLane;
class SideMissionSpeedRadar;
class StageCurrencyReward;
struct CarCollisionEventData;
struct CarSkillScore;
struct GarageTuneButtonInfo;

/// Stage coins picked up today, by anybody's car.
class DailyMissionAccumCurrencyRewards : public IDailyMission {
    void OnEnable() override;
    bool IsReadyAtStart() const override { return false; }
    void LoadState() override { LoadTargetAndProgress(_targetCoins, _collectedCoins); }

    // The collected count starts from the saved progress and rises by one for each pick-up.
    int _targetCoins = 0, _collectedCoins = 0;
};

/// Waits for the car's odometer to hold its saved distance before it measures anything.
class OdometerDailyMission : public IDailyMission {
protected:
    void OnStart() override;
    bool IsReadyAtStart() const override { return false; }
    void RestartMeasuring() override {
        // Before the odometer is ready there is no base to renew, and FindOdometer will take the
        // first one.
        if (_isOdometerInitialized) OnOdometerReady();
    }
    float Odometer() const;

    Ref<CarOdometerSave> _odometer;
    bool _isOdometerInitialized = false;

private:
    Routine FindOdometer();
    // Takes the base reading. It runs once when the odometer is ready and again on each
    // RestartMeasuring, so an override must bear being called repeatedly.
    virtual void OnOdometerReady() = 0;
};

// Kilometres driven, added up over several drives through the saved progress.
class DailyMissionAccumDistance : public OdometerDailyMission {
    void LoadState() override { LoadTargetAndProgress(_targetKms, _progressDistanceKms); }
    void OnOdometerReady() override;
    void OnFrame() override;

    // The two `_last` values differ: one is an odometer reading, the other the progress at the
    // latest save.
    float _targetKms = 0, _progressDistanceKms = 0, _lastDistanceKms = 0, _lastSaveProgressDistanceKms = 0;
};

/// Distance since the last collision or reset.
class DailyMissionDriveWithoutCollision : public OdometerDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTarget(_targetKms); }
    void OnOdometerReady() override { _lastDistanceKms = Odometer(); }
    void OnFrame() override;

    // `_lastDistanceKms` is the odometer reading at the last collision, reset or restart, not a
    // distance driven.
    float _targetKms = 0, _lastDistanceKms = 0;
};

/// Distance in reverse, without a collision, a reset or any forward motion.
class DailyMissionRearDriveWithoutCollision : public OdometerDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTarget(_targetMeters); }
    // The odometer gives kilometres while this target is in metres, hence the factor of 1000 here
    // and in each later reading.
    void OnOdometerReady() override { _lastDistanceMeters = Odometer() * 1000; }
    void OnFrame() override;

    float _targetMeters = 0, _lastDistanceMeters = 0;
};

/// Metres of drift today; completes during the drift that reaches the target.
class DailyMissionAccumDrift : public IDailyMission {
    void OnEnable() override;
    void OnDisable() override { _currentDrift = nullptr; }
    void LoadState() override { LoadTargetAndProgress(_targetMeters, _accumMeters); }
    void RestartMeasuring() override { _currentDrift = nullptr; }
    void OnFrame() override;

    float _targetMeters = 0, _accumMeters = 0;
    // Set only while a drift is being followed; null makes OnFrame do nothing.
    Ref<CarSkillDrift> _currentDrift;
};

/// One drift as long as the target.
class DailyMissionDrift : public IDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTarget(_targetMeters); }
    void RestartMeasuring() override { _currentDrift = nullptr; }
    void OnFrame() override;

    float _targetMeters = 0;
    Ref<CarSkillDrift> _currentDrift;
};

// Near misses with traffic, counted one by one and kept between drives through the saved progress.
class DailyMissionAccumNearMissTraffic : public IDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTargetAndProgress(_targetNumMisses, _accumMisses); }

    int _targetNumMisses = 0, _accumMisses = 0;
};

// Skill points, added when a chain is completed; a chain still running counts for nothing yet.
class DailyMissionAccumSkillScore : public IDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTargetAndProgress(_targetScore, _accumScore); }

    int _targetScore = 0, _accumScore = 0;
};

/// Props of one kind, `targetIdent`, wrecked by the car.
class DailyMissionAccumWreckage : public IDailyMission {
public:
    // Compared with the ident of each crashed prop, so it has to match the prop's spelling.
    std::string targetIdent;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void LoadState() override { LoadTargetAndProgress(_targetNumWreckages, _accumWreckages); }

    int _targetNumWreckages = 0, _accumWreckages = 0;
};

class DailyMissionFinishRace : public IDailyMission {
    void OnEnable() override;
};

// Finishing in first place, as the current mission's result gives it.
class DailyMissionWinRace : public IDailyMission {
    void OnEnable() override;
};

// One jump whose length lies within the two targets.
class DailyMissionJumpInterval : public IDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTargets(_targetLowMeters, _targetHighMeters); }

    int _targetLowMeters = 0, _targetHighMeters = 0;
};

class DailyMissionMaintainSpeedAbove : public IDailyMission {
    void LoadState() override {
        // The order of the targets matters: the speed comes first, then the time to hold it.
        LoadTargets(_targetSpeed, _targetTime);
        // Time held before a load must not count towards the target just read.
        _elapsedTime = 0;
    }
    void OnFrame() override;

    float _targetSpeed = 0, _targetTime = 0, _elapsedTime = 0;
};

class DailyMissionReachSpeed : public IDailyMission {
    void LoadState() override { LoadTarget(_targetKMH); }
    void OnFrame() override;

    float _targetKMH = 0;
};

class DailyMissionSkillChainNumSkills : public IDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTarget(_target); }

    int _target = 0;
};

// One completed chain worth at least the target.
class DailyMissionSkillChainScore : public IDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTarget(_target); }

    float _target = 0;
};

// Passing a speed radar at a speed within the two targets, in km/h, the lower one first.
class DailyMissionSpeedRadarInterval : public IDailyMission {
    void OnEnable() override;
    void LoadState() override { LoadTargets(_targetLowKMH, _targetHighKMH); }

    int _targetLowKMH = 0, _targetHighKMH = 0;
};

/// Any upgrade fitted in the garage.
class DailyMissionUpgradeCar : public IDailyMission {
    void OnEnable() override;
};

/// A slider of the paint's colour moved in the garage.
class DailyMissionChangeBodyworkPaintColor : public IDailyMission {
    void OnEnable() override;
};

/// Completes once the other three of today's missions are, and stays on.
class DailyMissionCompleteAllMissions : public IDailyMission {
public:
    void Check();

private:
    void OnEnable() override;
    // There is no target to read. Checking here catches the case where the other missions were
    // completed before this one was loaded.
    void LoadState() override { Check(); }
    void OnLateFrame() override;

    // Set by another mission's completion and consumed in OnLateFrame.
    bool _isCheckDue = false;
};

}  // namespace vantrel
