#pragma once

#include <string>
#include <vector>

#include "game/driving/CarPhysics.h"
#include "game/driving/skills/CarSkillScore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IdleMission.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {

class CarSkillChain;
class Checkpoint;

/// A race along +z, whose rivals drive straight on at a set pace.
class StraightRace : public IdleMission {
public:
    struct Racer {
        Ref<CarPhysics> car;
        float kmh = 0;
        Ref<Checkpoint> lastGate;
    };

    std::vector<Racer> racers;

    std::shared_ptr<MissionResult> GetResult(CarPhysics& car) override;
    std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnCarCrossedCheckpoint(CarPhysics& car, Checkpoint& gate);
};

/// The player's car on the proving ground, with its skills on and things to put in its way.
class SkillGround : public EngineTest {
public:
    using EngineTest::EngineTest;
    using EngineTest::game;

    void Begin(const std::string& carIdent = "corvane");
    void StartRace();

    /// A point on the ground, in metres to the right of the car's line of travel and along it.
    Vec3 Ahead(float right, float forward) const;
    Node& AddProp(const std::string& name, Vec3 position, float heading = 0);
    Node& AddBox(Vec3 position, Vec3 size, Quat rotation = {});
    void AddRamp(Vec3 foot, float degrees, float length, float width = 8);
    Node& AddParkedCar(Vec3 position);
    void AddGate(Vec3 position);
    CarPhysics& AddRival(Vec3 position, float kmh);

    /// Pulls the handbrake at speed, and leaves the car sliding round to the right.
    void EnterDrift();
    /// Drives over a ramp that it puts in the way, until the wheels have left it.
    void TakeOff(float degrees = 12, float length = 7);
    void Land(const ProvingGround::Keys& keys = {Key::Up});

    int Count(CarSkillType type) const;
    std::string Awarded() const;
    CarSkillChain& Chain() const;

    ProvingGround ground{game};
    Ref<CarPhysics> car;
    Ref<StraightRace> race;
    std::vector<CarSkillScore> awards;

private:
    Subscription _scores =
        CarSkillScore::onScore.Subscribe([this](const CarSkillScore& score) { awards.push_back(score); });
};

}  // namespace vantrel
