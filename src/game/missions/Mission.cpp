/*
 * Sets up the cars of a mission and holds the helpers that stop, freeze, rank and roll them.
 * InstantiateCar holds a new car still while its model loads, puts it in its place, adds it to the
 * list and only then hands it to physics. The cars stay frozen on X and Z after that, so they can
 * drop but not drift. WaitForCarsGroundedCoroutine waits until each has a wheel on the ground, and
 * MoveCarForwardAnimation lifts the freeze for as long as the roll lasts.
 */
#include "game/missions/Mission.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/content/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarAudioLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/car/model/optimizer/CarModelOptimizer.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/recovery/CarResetChecker.h"
#include "game/missions/MissionManager.h"
#include "game/world/graphics/GraphicsSettings.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {
namespace {

/// Metres. Beneath a car that stands where it should there is ground within `FOOTING` of its origin; a car set down
/// in a rise of the ground, or under a road, finds the surface that it belongs on within `HEADROOM` above it.
constexpr float FOOTING = 2.5f, HEADROOM = 8;
/// Seconds of game time in which cars set down over the ground come to stand on it. A car that has not by then has
/// fallen out of the world.
constexpr float GROUNDING_LIMIT = 10;

/// Returns the bodies that it has stopped.
std::vector<Ref<RigidBody>> HoldBodies(Node& car) {
    std::vector<Ref<RigidBody>> held;
    for (const Ref<RigidBody>& body : car.AllInChildren<RigidBody>()) {
        // A body that is kinematic already stays out of the list, or ReleaseBodies would make it
        // dynamic.
        if (body->IsKinematic()) continue;
        body->SetKinematic(true);
        body->isInterpolated = false;
        held.push_back(body);
    }
    return held;
}

void ReleaseBodies(const std::vector<Ref<RigidBody>>& held) {
    for (const Ref<RigidBody>& body : held) {
        body->SetKinematic(false);
        body->isInterpolated = true;
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void ConfigureLoaders(CarPhysics& car, const CarConfig& config, bool isPlayer) {
    car.GetModelLoader()->configModel = config.model;
    car.GetTuneLoader()->configTune = car.Get<CarAudioLoader>()->configTune = config.tune;
    CarDecalLoader& decals = *car.GetDecalLoader();
    decals.configDecal = config.decal;
    decals.editable = false;
    decals.decalTextureSize =
        isPlayer ? GraphicsSettings::InGameCarPlayerDecalSize() : GraphicsSettings::InGameCarCPUDecalSize();
}

/// Each heavy step has a frame to itself.
Routine Optimize(Ref<CarModelOptimizer> optimizer, bool isPlayer) {
    optimizer->SafeColliders();
    optimizer->CombineMeshes();
    co_await NextFrame();
    // The player's car stops here and gets neither levels of detail nor wheel impostors.
    if (isPlayer) co_return;
    optimizer->CreateLODs();
    co_await NextFrame();
    optimizer->CheckLODsBounds();
    co_await NextFrame();
    optimizer->AddWheelLOD0();
    co_await NextFrame();
    optimizer->CreateAlloyWheelImpostors();
    co_await NextFrame();
}

void PutNoseOnTheMark(CarPhysics& car) {
    const Bounds body = car.GetModel()->bodywork->GetCollidersLocalBounds();
    const Node& node = car.GetNode();
    // The car was set down with its origin on the mark. With a collider centre 0.1 ahead of the
    // origin and a half length of 2.2, it moves back by 2.3. The bounds come from the model, which
    // must be loaded by now.
    car.SetPosition(node.Position() - node.Forward() * (body.Center().z + body.HalfSize().z), true);
}

/// A place behind the start can lie inside a rise of the ground or below the road, where the car would fall through.
/// It is lifted onto the lowest surface above it; a car that is over the ground, or under a bridge, stays.
void StandOnTheGround(CarPhysics& car) {
    const Vec3 place = car.GetNode().Position();
    // Leaves out the car's own body, which the rays would otherwise hit.
    const RayFilter ground{car.Get<Vehicle>()->groundLayers, Triggers::Skip, car.GetRigidbody().Get()};
    if (Physics::Raycast({place, -UP}, FOOTING, ground)) return;
    // The ray runs from 8 m above down to the car's origin. Surfaces 5 m and 1 m above the car are
    // hit after 3 m and 7 m, and the last hit is the lower one. This relies on the hits being
    // ordered from near to far.
    const std::vector<RayHit> above = Physics::RaycastAll({place + UP * HEADROOM, -UP}, HEADROOM, ground);
    if (!above.empty()) car.SetPosition(above.back().point, true);
}

}  // namespace

void MissionResult::Advance(float distance, float length) {
    // Progress never falls: on a length of 2000, a distance of 500 gives 0.25, and a later 400
    // leaves it there. A length of zero is skipped, as it cannot be divided by.
    if (length > 0) progress = std::max(progress, Saturate(distance / length));
}

int Mission::CarRacer::CompareRacers(const CarRacer& a, const CarRacer& b) {
    // A finish time of 0 means still racing. Those who have finished come before those who have
    // not; the former rank by the shorter time, the latter by the shorter distance left.
    const bool hasFinished = a.finishTime > 0;
    if (hasFinished != (b.finishTime > 0)) return hasFinished ? -1 : 1;
    return (hasFinished ? a.finishTime < b.finishTime : a.distanceToFinish < b.distanceToFinish) ? -1 : 1;
}

void Mission::StopPlayerCar() {
    const Ref<CarPhysics> car = CarPhysics::player;
    if (!car) return;
    // The player's own input could otherwise replace the gas and brake values that follow.
    car->EnableUserInput(false);
    car->SetGasInput(0);
    car->SetBrakeInput(1);
}

int Mission::GetCarIndex(const CarPhysics& car) const {
    const auto found = std::ranges::find_if(cars, [&](const Ref<CarPhysics>& other) { return other == &car; });
    return found == cars.end() ? -1 : static_cast<int>(found - cars.begin());
}

void Mission::FreezeCarRigidBodyOnXZ(CarPhysics& car, bool freeze) {
    RigidBody& body = *car.GetRigidbody();
    // Y is left out and stays free, so the car can still settle on the ground. The rotation is
    // freed whether the car is being frozen or released.
    body.frozenPosition = {.x = freeze, .z = freeze};
    body.frozenRotation = {};
}

void Mission::FreezeAllCarsRigidBodyOnXZ(bool freeze) {
    for (const Ref<CarPhysics>& car : cars) FreezeCarRigidBodyOnXZ(*car, freeze);
}

Routine Mission::InstantiateCars(std::vector<MissionConfig::Car> carConfigs) {
    // Each car is finished before the next begins, so the list keeps the order of the
    // configurations.
    for (const MissionConfig::Car& carConfig : carConfigs) co_await InstantiateCar(carConfig);
    co_await NextFrame();
}

Routine Mission::InstantiateCar(MissionConfig::Car carConfig) {
    if (!carConfig.config) throw MissionSetupError("A car of the mission has no configuration");
    const bool isPlayer = carConfig.isPlayer;
    const Ref<CarPhysics> car = Instantiate(MissionManager::instance->carPrefab).Get<CarPhysics>();
    car->isComputerCar = !isPlayer;
    FreezeCarRigidBodyOnXZ(*car, true);
    // Loading takes several frames, in which a dynamic car would fall.
    const std::vector<Ref<RigidBody>> held = HoldBodies(car->GetNode());
    car->SetPosition(carConfig.position, true);
    car->SetForward(carConfig.forward, true);
    ConfigureLoaders(*car, *carConfig.config, isPlayer);
    // Set before the wait below, so other code can meet a player's car that is not initialised
    // yet.
    if (isPlayer) CarPhysics::player = car;
    car->GetChecker()->autoReset = false;
    co_await Until([car] { return car->IsInitialized(); });

    if (const auto optimizer = car->GetModel()->GetNode().InChildren<CarModelOptimizer>())
        co_await Optimize(optimizer, isPlayer);
    car->CleanLoaders();
    co_await NextFrame();

    // The ground is tested second because it must be tested at the car's final place.
    PutNoseOnTheMark(*car);
    StandOnTheGround(*car);
    car->EnableUserInput(isPlayer);
    car->EnableNeutralGear(true);
    if (const auto& mapItem = MissionManager::instance->miniMapItemCarPrefab; mapItem && !isPlayer) {
        Instantiate(mapItem, car->GetNode().Position(), car->GetNode().Rotation(), car->GetNode());
    }
    cars.push_back(car);
    co_await NextFrame();

    // The car has had a frame in its final place before physics takes it over, at rest.
    ReleaseBodies(held);
    car->GetNode().SetName(fmt::format("Car {} ({})", cars.size(), isPlayer ? "Player" : "CPU"));
    co_await NextFrame();
    // Runs after each car, so that leftovers of its loading do not pile up with those of the next.
    Assets::ReleaseUnused();
    co_await NextFrame();
}

Routine Mission::WaitForCarsGroundedCoroutine() {
    co_await NextFrame();
    const float limit = Time::Now() + GROUNDING_LIMIT;
    while (!AreAllCarsGrounded()) {
        if (Time::Now() > limit) {
            // No frame has passed since the check failed, so the search does find a car and the
            // result can be dereferenced.
            const auto fallen =
                std::ranges::find_if(cars, [](const Ref<CarPhysics>& car) { return !car->IsAnyWheelGrounded(); });
            throw MissionSetupError(
                fmt::format("\"{}\" did not come to stand on the ground", (*fallen)->GetNode().Name()));
        }
        co_await NextFrame();
    }
}

bool Mission::AreAllCarsGrounded() const {
    // An empty list counts as grounded, so a mission without cars does not wait.
    return std::ranges::all_of(cars, [](const Ref<CarPhysics>& car) { return car->IsAnyWheelGrounded(); });
}

void Mission::MoveCarForwardAnimation(CarPhysics& car, float distance, float duration, float delay) {
    Start(RollForward(car, distance, duration, delay));
}

Routine Mission::RollForward(Ref<CarPhysics> car, float distance, float duration, float delay) {
    co_await Seconds(delay);
    const Ref<RigidBody> body = car->GetRigidbody();
    // The freeze would hold the car against the velocity set below.
    FreezeCarRigidBodyOnXZ(*car, false);
    for (float travelled = 0, elapsed = 0; travelled < distance;) {
        co_await PhysicsStep();
        elapsed += Time::PHYSICS_STEP;
        const float target = distance * ApplyEase(Ease::InOutCubic, elapsed / duration);
        // Turns the way due in this step into a speed: from 5.0 m to 5.1 m in a step of 0.02 s
        // takes 5 m/s. The direction is read anew each step, so it follows the car's heading.
        body->SetVelocity(body->Rotation() * FORWARD * ((target - travelled) / Time::PHYSICS_STEP));
        // Counts the planned way, not the measured one, so the loop ends on schedule even if
        // something holds the car back.
        travelled = target;
    }
    body->SetVelocity({});
    FreezeCarRigidBodyOnXZ(*car, true);
}

}  // namespace vantrel
