#pragma once

#include "game/driving/skills/CarSkill.h"

namespace vantrel {

class CarTune;
struct CarCollisionEventData;

/// Measures the metres of a slide.
class CarSkillDrift : public CarSkill {
public:
    /// At a drift's first award.
    static inline Event<CarSkillDrift&> onDriftStarted;
    /// Of a drift that earned an award. `driftDistance` still holds its length.
    static inline Event<CarSkillDrift&> onDriftFinished;

    CarSkillDrift() : CarSkill(Type::Drift) {}

    float driftDistance() const { return _driftDistance; }
    /// Above 0 while a drift is in progress.
    int performedLevelsCount() const { return static_cast<int>(_performedLevels.size()); }
    void FinishCurrentDrift();

private:
    void OnEnable() override;
    void OnInitialized() override;
    void OnFrame() override;

    void ScoreDistance();

    Ref<CarTune> _tune;
    float _driftDistance = 0;
    float _noDriftElapsed = 0;
    Levels _performedLevels;
    float _lastScoreTime = 0;
};

/// A drift begun with the handbrake. Measures the km/h at which it was let go.
class CarSkillEDrift : public CarSkill {
public:
    CarSkillEDrift() : CarSkill(Type::EDrift) {}

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDriftStarted();

    float _lastHandbrakeTime = 0;
    float _carSpeedKMH = 0;
};

/// Another skill, earned in the middle of a drift.
class CarSkillDuringDrift : public CarSkill {
public:
    float minTimeElapsedBetweenSkills = 2;

    void Describe(Fields& fields) override;

protected:
    CarSkillDuringDrift(Type kind, Type provokingKind) : CarSkill(kind), _provokingKind(provokingKind) {}

private:
    void OnEnable() override;
    void OnInitialized() override { _skillDrift = Get<CarSkillDrift>(); }
    void OnScore(const CarSkillScore& score);

    Type _provokingKind;
    Ref<CarSkillDrift> _skillDrift;
    float _lastSkillTime = 0;
};

class CarSkillLuckyScape : public CarSkillDuringDrift {
public:
    CarSkillLuckyScape() : CarSkillDuringDrift(Type::LuckyEscape, Type::NearMiss) {}
};

class CarSkillShowoff : public CarSkillDuringDrift {
public:
    CarSkillShowoff() : CarSkillDuringDrift(Type::Showoff, Type::Pass) {}
};

class CarSkillSideswipe : public CarSkillDuringDrift {
public:
    CarSkillSideswipe() : CarSkillDuringDrift(Type::Sideswipe, Type::Wreckage) {}
};

/// A light touch with the tail during a drift.
class CarSkillDriftTap : public CarSkill {
public:
    float timeBetweenSkills = 3;

    CarSkillDriftTap() : CarSkill(Type::DriftTap) {}

    void Describe(Fields& fields) override;

    /// Fixed scenery or another vehicle.
    static bool IsCollisionTapObject(const Collision& collision);

private:
    void OnEnable() override;
    void OnInitialized() override { _skillDrift = Get<CarSkillDrift>(); }
    void OnCarCollision(const CarCollisionEventData& data);

    Ref<CarSkillDrift> _skillDrift;
    float _lastSkillTime = 0;
};

/// A good jump that lands in a good drift.
class CarSkillEbisuStyle : public CarSkill {
public:
    float maxSucessionDuration = 1;  ///< Seconds from the landing to the start of the slide.

    CarSkillEbisuStyle() : CarSkill(Type::EbisuStyle) {}

    void Describe(Fields& fields) override;

private:
    static constexpr float LONG_AGO = 99;

    void OnEnable() override;
    void OnInitialized() override { _skillDrift = Get<CarSkillDrift>(); }
    void OnFrame() override;
    void OnScore(const CarSkillScore& score);

    float _elapsedSinceSkillAir = LONG_AGO;
    Ref<CarSkillDrift> _skillDrift;
};

}  // namespace vantrel
