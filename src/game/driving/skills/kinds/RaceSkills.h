#pragma once

#include <vector>

#include "game/driving/skills/CarSkill.h"

namespace vantrel {

class CarDrafting;
class Checkpoint;
class Mission;
struct CarCollisionEventData;

/// First to the first checkpoint, without a scratch. `CarSkillCleanRacing` awards it.
class CarSkillCleanStart : public CarSkill {
public:
    CarSkillCleanStart() : CarSkill(Type::CleanStart) {}
};

/// A checkpoint reached without contact. Counts the clean ones before it.
class CarSkillCleanRacing : public CarSkill {
public:
    CarSkillCleanRacing() : CarSkill(Type::CleanRacing) {}

private:
    void OnEnable() override;
    void OnMissionCarCrossedCheckpoint(CarPhysics& other, Checkpoint& checkpoint);
    void OnCarCollision(const CarCollisionEventData& data);
    void OnResetPosition(CarPhysics& other);

    int _numCheckpointsCrossed = 0;  ///< By all the cars together.
    int _checkpointsInARow = 0;
    bool _cancelByCollision = false;
};

/// Measures the seconds in a slipstream.
class CarSkillDrafting : public CarSkill {
public:
    /// The argument is the car ahead. It is announced once the spell has earned an award.
    static inline Event<CarPhysics&> onDraftingStarted;
    static inline Event<CarPhysics&> onDraftingFinished;

    CarSkillDrafting() : CarSkill(Type::Drafting) {}

    int performedLevelsCount() const { return static_cast<int>(_performedLevels.size()); }

private:
    void OnEnable() override;
    void OnInitialized() override;
    void OnFrame() override;

    /// Announces the change of the car ahead, which may be none.
    void Follow(const Ref<CarPhysics>& leader);

    Ref<CarDrafting> _updater;
    Ref<CarPhysics> _lastCarDrafting;
    float _draftingElapsed = 0;
    float _noDraftingElapsed = 0;
    bool _missionStarted = false;
    Levels _performedLevels;
};

/// A place gained in a race. Measures the km/h by which the car is the faster.
class CarSkillPass : public CarSkill {
public:
    float minCarOponentSpeedKMH = 30;  ///< Passing a slower car earns only the lowest level.

    CarSkillPass() : CarSkill(Type::Pass) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnMissionStarted(Mission& mission);

    float AdvantageOver(CarPhysics& passed) const;

    bool _missionStarted = false;
    int _lastPosition = 0;
    int _minPositionPass = 99;
    float _passTime = 0;
};

/// Passing a car straight out of its slipstream.
class CarSkillSlingshot : public CarSkill {
public:
    float maxTimeElapsedBetweenDraftingAndPass = 2;

    CarSkillSlingshot() : CarSkill(Type::Slingshot) {}

    void Describe(Fields& fields) override;

private:
    struct Departure {
        Ref<CarPhysics> leader;
        float time = 0;
    };

    void OnEnable() override;
    void OnScore(const CarSkillScore& score);
    void OnDraftingFinished(CarPhysics& leader);

    std::vector<Departure> _carDraftingTimes;
};

/// Three passes in quick succession.
class CarSkillTriplePass : public CarSkill {
public:
    float maxTimeBetweenPasses = 3;

    CarSkillTriplePass() : CarSkill(Type::TriplePass) {}

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnScore(const CarSkillScore& score);

    int _passesInARow = 0;
    float _lastPassTime = -99;
};

}  // namespace vantrel
