/*
 * Stages a small race on the proving ground so that tests can set off driving skills and read back
 * what was awarded. Begin makes the player's car and a race with that car as its one racer; rivals
 * are added next, and StartRace equips those present and announces the start. The race steers
 * nobody: each frame it opens or closes the throttle of the cars that are not the player's. Tests
 * place obstacles relative to the car through Ahead, drive with EnterDrift, TakeOff and Land, and
 * look up the collected awards with Count and Awarded.
 */
#include "tests/game/driving/skills/SkillGround.h"

#include "engine/content/Assets.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/ai/CarAIControllerDrag.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/driving/collisions/CarNearMiss.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/road/track/Checkpoint.h"
#include "tools/playtest/ShowCar.h"

namespace vantrel {

REGISTER_TYPE(StraightRace);

std::shared_ptr<MissionResult> StraightRace::GetResult(CarPhysics& car) {
    for (const auto& result : GetOrderedResults()) {
        if (result->car == &car) return result;
    }
    return nullptr;
}

std::vector<std::shared_ptr<MissionResult>> StraightRace::GetOrderedResults() {
    // The car furthest along +z comes first, and cars that are level keep their previous order.
    // This reorders racers itself, so an index into it does not stay with one car.
    std::ranges::stable_sort(racers, std::greater(),
                             [](const Racer& racer) { return racer.car->GetNode().Position().z; });
    std::vector<std::shared_ptr<MissionResult>> results;
    for (const Racer& racer : racers) {
        results.push_back(std::make_shared<MissionResult>());
        results.back()->car = racer.car;
        // Read after the push, so the leader gets position 1, not 0.
        results.back()->position = static_cast<int>(results.size());
    }
    return results;
}

void StraightRace::OnEnable() {
    Listen(Checkpoint::onCarCrossedCheckpoint, &StraightRace::OnCarCrossedCheckpoint);
}

void StraightRace::OnCarCrossedCheckpoint(CarPhysics& car, Checkpoint& gate) {
    for (Racer& racer : racers) {
        // A second contact with the same gate is dropped. The gate counts again once the racer has
        // crossed a different one.
        if (racer.car != &car || racer.lastGate == &gate) continue;
        racer.lastGate = gate;
        MissionManager::onMissionCarCrossedCheckpoint(car, gate);
    }
}

void StraightRace::OnFrame() {
    for (const Racer& racer : racers) {
        // The player's throttle is left to the keys that a test holds. Any other car gets full gas
        // or none: with kmh at 45 it pushes below 44 and coasts from there on.
        if (!racer.car->IsPlayer())
            racer.car->SetGasInput(racer.car->GetStats().speedometer.speedKMH() < racer.kmh - 1 ? 1 : 0);
    }
}

void SkillGround::Begin(const std::string& carIdent) {
    car = ground.UseCar(ShowCar::FactoryConfig(carIdent));
    race = Node::Create("Race").Add<StraightRace>();
    race->racers = {{car}};
    // The racers are filled in first, so that listeners find the player's car in the race.
    MissionManager::onMissionInitialized(*race);
    ground.Reset();
}

void SkillGround::StartRace() {
    // The drivers only lend their cars the rays and boxes by which a slipstream is found.
    for (const StraightRace::Racer& racer : race->racers) {
        // Racers that join later get no such component, so rivals have to be added before
        // StartRace.
        CarAIController::AddControllerDragComponent(*racer.car, {}, {}, FORWARD * 1000.f).enableCarHandler = false;
    }
    game.RunFrames(2);

    // Left inactive, so that they set up no mission of their own.
    Node& managers = Node::Create("Managers");
    managers.SetActive(false);
    // The managers are made known by hand, and the mission and its type are filled in before
    // onMissionStarted, so that its listeners can ask for them.
    MissionManager::instance = managers.Add<MissionManager>();
    MissionManager::instance->currentMission = race;
    MissionDataManager::instance = managers.Add<MissionDataManager>();
    MissionDataManager::instance->missionConfig = std::make_shared<MissionConfig>();
    MissionDataManager::instance->missionConfig->missionType = MissionType::Race;
    MissionManager::onMissionStarted(*race);
}

Vec3 SkillGround::Ahead(float right, float forward) const {
    // Above 5 km/h the course follows the velocity and not the nose of the car, so in a drift the
    // point lies where the car is really going. At a crawl the velocity gives no steady direction,
    // and FORWARD takes its place.
    const Quat course = LookRotation(ground.Kmh() > 5 ? Flatten(ground.Body().Velocity()) : FORWARD);
    return Flatten(ground.Position()) + course * Vec3(right, 0, forward);
}

Node& SkillGround::AddProp(const std::string& name, Vec3 position, float heading) {
    return Instantiate(Assets::Require<Template>("templates/props/crashable/" + name + ".yaml"), position,
                       FromEuler(0, heading, 0));
}

Node& SkillGround::AddBox(Vec3 position, Vec3 size, Quat rotation) {
    Node& node = ground.AddObstacle(position, rotation);
    BoxCollider& box = node.Add<BoxCollider>();
    box.SetSize(size);
    // Raised by half its height, so that position is the middle of the underside: a box 1.4 m high
    // has its centre 0.7 m up.
    box.SetCenter(UP * (size.y / 2));
    return node;
}

void SkillGround::AddRamp(Vec3 foot, float degrees, float length, float width) {
    // The node is tilted about the foot, so the collider has to start there: its centre goes half
    // a length forward and half the thickness of 0.2 m down, which brings the upper face through
    // the foot. This replaces the centre set by AddBox.
    AddBox(foot, {width, 0.2f, length}, FromEuler(-degrees, 0, 0))
        .Get<BoxCollider>()
        ->SetCenter({0, -0.1f, length / 2});
}

Node& SkillGround::AddParkedCar(Vec3 position) {
    // The difference between the two points is the direction of travel, so the parked car stands
    // parallel to the player's course.
    Node& node = AddBox(position, {1.8f, 1.4f, 4.2f}, LookRotation(Ahead(0, 1) - Ahead(0, 0)));
    node.SetLayer(Layers::Index("Traffic"));
    node.Add<CarNearMissObject>();
    return node;
}

void SkillGround::AddGate(Vec3 position) {
    Instantiate(Assets::Require<Template>("templates/track/Checkpoint.yaml"), position, {});
}

CarPhysics& SkillGround::AddRival(Vec3 position, float kmh) {
    CarPhysics& rival = ProvingGround::MakeCar(ShowCar::FactoryConfig("corvane"), position + UP * 0.05f);
    rival.isComputerCar = true;
    ground.WaitFor(rival);
    rival.EnableUserInput(false);
    // From now on OnFrame holds the pace. With kmh at 0 the threshold is -1, so a car at rest gets
    // no gas.
    race->racers.push_back({rival, kmh});
    return rival;
}

void SkillGround::EnterDrift() {
    ground.Drive({Key::Up, Key::Right, Key::Space}, 0.4f);
    ground.Drive({Key::Up, Key::Right}, 0.8f);
}

void SkillGround::TakeOff(float degrees, float length) {
    const Vec3 foot = Ahead(0, 8);
    AddRamp(foot, degrees, length);
    // With the default length of 7 the wheels are watched from 3.5 m past the foot, so a hop at
    // the foot does not end the drive. The test compares z, so the car has to be travelling along
    // +z.
    ground.DriveUntil(
        {Key::Up}, [&] { return ground.Position().z > foot.z + length / 2 && !car->IsAnyWheelGrounded(); }, 3);
}

void SkillGround::Land(const ProvingGround::Keys& keys) {
    ground.DriveUntil(keys, [&] { return car->IsAnyWheelGrounded(); }, 6);
    ground.Drive(keys, 0.05f);
}

int SkillGround::Count(CarSkillType type) const {
    return static_cast<int>(std::ranges::count(awards, type, &CarSkillScore::type));
}

std::string SkillGround::Awarded() const {
    std::string list;
    for (const CarSkillScore& award : awards) list += award.ToString() + "; ";
    return list;
}

CarSkillChain& SkillGround::Chain() const {
    // The result is dereferenced unchecked, so the car must carry a chain, active or not.
    return *car->GetNode().InChildren<CarSkillChain>(Inactive::Include);
}

}  // namespace vantrel
