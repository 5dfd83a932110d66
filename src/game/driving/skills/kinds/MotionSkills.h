#pragma once

#include <deque>

#include "game/driving/skills/CarSkill.h"

namespace vantrel {

/// Measures the seconds of wheelspin from a standstill.
class CarSkillBurnout : public CarSkill {
public:
    CarSkillBurnout() : CarSkill(Type::Burnout) {}

private:
    void OnFrame() override;

    float _elapsedBurnout = 0;
    float _elapsedWithoutBurningOut = 100;
    bool _mustStop = true;
    Levels _performedLevels;
};

/// Reversing, then spinning round to go on nose first. Measures the km/h that are kept.
class CarSkillJTurn : public CarSkill {
public:
    CarSkillJTurn() : CarSkill(Type::JTurn) {}

private:
    void OnFrame() override;

    Vec3 _lastReverseVelocity;
    float _lastReverseTime = 0;
    float _lastJTurn = 0;
};

/// A half turn within a second, held for another. Measures the km/h before it.
class CarSkillOneEighty : public CarSkill {
public:
    CarSkillOneEighty() : CarSkill(Type::OneEighty) {}

private:
    struct CarStats {
        Vec3 forward;
        float speedKMH = 0;
    };

    void OnInitialized() override { Start(TakeSamples()); }

    Routine TakeSamples();
    Routine Confirm(CarStats before);
    /// 1 when the car faces exactly the other way now.
    float Reversal(const CarStats& before) const;

    std::deque<CarStats> _stats;
    float _lastOneEighty = 0;
    bool _onConfirm = false;
};

/// A feat that is awarded again and again while it lasts, and at once when it reaches a higher level.
class CarSkillSustained : public CarSkill {
protected:
    using CarSkill::CarSkill;

    void AwardEvery(float seconds, float value);

private:
    Level _lastLevel = Level::Standard;
    float _lastScoreTime = 0;
};

/// Measures km/h.
class CarSkillSpeed : public CarSkillSustained {
public:
    float spawnMaxLevelScoreDuration = 3;  ///< Seconds between awards.

    CarSkillSpeed() : CarSkillSustained(Type::Speed) {}

    void Describe(Fields& fields) override;

private:
    void OnFrame() override { AwardEvery(spawnMaxLevelScoreDuration, SpeedKMH()); }
};

/// Measures the seconds driven on the wheels of one side.
class CarSkillTwoWheels : public CarSkillSustained {
public:
    float minSpeedKMH = 50;
    float minAngle = 15;  ///< The lean that it must reach at some point.

    CarSkillTwoWheels() : CarSkillSustained(Type::TwoWheels) {}

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    bool IsOnTwoWheels() const;

    float _elapsedTwoWheels = 0;
    float _maxAngleZ = 0;
};

/// From a burnout to high speed.
class CarSkillHardCharger : public CarSkill {
public:
    float maxTimeBetweenBurnoutAndSpeed = 30;

    CarSkillHardCharger() : CarSkill(Type::HardCharger) {}

    void Describe(Fields& fields) override;

private:
    static constexpr float NEVER = -99;

    void OnEnable() override;
    void OnScore(const CarSkillScore& score);

    float _timeBurnoutSkill = NEVER;
};

/// Measures the base score of the chain.
class CarSkillInARow : public CarSkill {
public:
    CarSkillInARow() : CarSkill(Type::InARow) {}

private:
    void OnEnable() override;
    void OnScore();
    void OnChainEnded() { _performedLevels.clear(); }

    Levels _performedLevels;
};

}  // namespace vantrel
