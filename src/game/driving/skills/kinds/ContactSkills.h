#pragma once

#include "game/driving/skills/CarSkill.h"

namespace vantrel {

class CarColliderHybrid;
class CarNearMissObject;

/// Two near misses at once, one on each side. `CarSkillNearMiss` awards it.
class CarSkillThreadingTheNeedle : public CarSkill {
public:
    float maxTimeBetweenNearMiss = 0.5f;

    CarSkillThreadingTheNeedle() : CarSkill(Type::ThreadingTheNeedle) {}

    void Describe(Fields& fields) override;
};

/// Measures the car's own km/h.
class CarSkillNearMiss : public CarSkill {
public:
    CarSkillNearMiss() : CarSkill(Type::NearMiss) {}

private:
    void OnEnable() override;
    void OnInitialized() override { _skillNeedle = Get<CarSkillThreadingTheNeedle>(); }
    void OnNearMiss(CarPhysics& other, CarNearMissObject& object);

    Vec3 _lastSkillSensorLocalPosition;
    float _lastSkillTime = 0;
    Ref<CarSkillThreadingTheNeedle> _skillNeedle;
};

/// Three near misses in quick succession.
class CarSkillDaredevil : public CarSkill {
public:
    float maxTimeBetweenSkills = 3;

    CarSkillDaredevil() : CarSkill(Type::Daredevil) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnScore(const CarSkillScore& score);

    int _numSkillsInARow = 0;
    float _lastSkillTime = 0;
};

/// A light touch side by side. Measures the car's own km/h.
class CarSkillTradePaint : public CarSkill {
public:
    CarSkillTradePaint() : CarSkill(Type::TradePaint) {}

private:
    void OnEnable() override;
    void OnGraze(CarPhysics& other, CarNearMissObject& object);

    float _lastGrazeTime = 0;
};

/// Counts the props that are crashed in a row.
class CarSkillWreckage : public CarSkill {
public:
    float inARowMaxInterval = 5;
    float maxTimeBetweenScores = 3;  ///< After this long a level is awarded again.

    CarSkillWreckage() : CarSkill(Type::Wreckage) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnCrashed(CarPhysics& other, CarColliderHybrid& prop);

    float _lastCrashTime = 0;
    float _lastScoreTime = 0;
    int _numCrashesInARow = 0;
    Levels _performedLevels;
};

/// Three wreckage awards with no other in between.
class CarSkillWreckingBall : public CarSkill {
public:
    float minTimeBetweenSkills = 30;

    CarSkillWreckingBall() : CarSkill(Type::WreckingBall) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnScore(const CarSkillScore& score);
    void OnChainEnded() { _skillsInARow = 0; }

    float _skillTime = -99;
    int _skillsInARow = 0;
};

}  // namespace vantrel
