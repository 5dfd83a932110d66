#pragma once

#include "game/driving/skills/CarSkill.h"

namespace vantrel {

struct CarCollisionEventData;

/// Measures the metres over the ground from take-off to an upright landing.
class CarSkillAir : public CarSkill {
public:
    /// The car and the metres, even when they reach no level.
    static inline Event<CarPhysics&, float> onCarJump;

    float minAirTime = 1;

    CarSkillAir() : CarSkill(Type::Air) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnCarCollision(const CarCollisionEventData& data);
    void OnResetPosition(CarPhysics& other);

    void Land();

    bool _wasGrounded = true;
    float _onAirTime = 0;
    Vec3 _launchPos;
    bool _cancelByCollision = false;
};

/// Another skill, earned in flight. It is awarded with the landing.
class CarSkillDuringJump : public CarSkill {
protected:
    CarSkillDuringJump(Type kind, Type provokingKind) : CarSkill(kind), _provokingKind(provokingKind) {}

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnScore(const CarSkillScore& score);

    Type _provokingKind;
    bool _wasEarnedInAir = false;
};

class CarSkillAirbonePass : public CarSkillDuringJump {
public:
    CarSkillAirbonePass() : CarSkillDuringJump(Type::AirbornePass, Type::Pass) {}
};

class CarSkillCrashLanding : public CarSkillDuringJump {
public:
    CarSkillCrashLanding() : CarSkillDuringJump(Type::CrashLanding, Type::Wreckage) {}
};

/// A jump in which the car rolls all the way round.
class CarSkillBarrelRoll : public CarSkill {
public:
    CarSkillBarrelRoll() : CarSkill(Type::BarrelRoll) {}

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnScore(const CarSkillScore& score);

    bool _left = false, _right = false, _up = false;
};

/// Three jumps in quick succession.
class CarSkillKangaroo : public CarSkill {
public:
    float maxTimeBetweenSkills = 2;  ///< Seconds on the ground.

    CarSkillKangaroo() : CarSkill(Type::Kangaroo) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnScore(const CarSkillScore& score);

    int _numSkillsInARow = 0;
    float _elapsedGrounded = 99;
};

/// A near miss straight after a landing.
class CarSkillStuntman : public CarSkill {
public:
    float maxSucessionDuration = 2;

    CarSkillStuntman() : CarSkill(Type::Stuntman) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnScore(const CarSkillScore& score);

    float _lastSkillAirTime = 0;
};

}  // namespace vantrel
