/*
 * Drives complete cars on a proving ground and checks what the parts around CarPhysics do
 * together: wheels, gearbox, nitro, slipstream, resets, records, lights, sounds and effects. A
 * test edits `config` if it needs to, takes the player's car with UsePlayer and adds computer cars
 * beside it, then holds keys for a time and reads the state of the car. Mission events are raised
 * by hand, because nitro, timing and resets depend on them. Expected values are mostly bounds or
 * measurements from the same run, since the cars are really simulated; the drift state is tested
 * alone with made-up readings.
 */
#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/SkidMarks.h"
#include "engine/scene/Scenes.h"
#include "game/ai/CarAICollisionSensor.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/drivetrain/CarTransmissionController.h"
#include "game/driving/handling/CarDrafting.h"
#include "game/driving/handling/CarDriftState.h"
#include "game/driving/handling/CarTune.h"
#include "game/driving/recovery/CarResetChecker.h"
#include "game/driving/recovery/CarScapePoint.h"
#include "game/driving/stats/CarPerformance.h"
#include "game/driving/stats/CarPhysicsRecord.h"
#include "game/missions/MissionManager.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/world/cameras/CarCameraSetup.h"
#include "kit/vehicle/Vehicle.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IdleMission.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

// Keeps the ground, the config and an idle mission for one test. The car goes on using what
// `config` points to, so a test may also change the tune or the model after UsePlayer and then
// tell the loader to take it up.
class CarHub : public EngineTest {
protected:
    CarPhysics& UsePlayer() { return ground.UseCar(config); }

    CarPhysics& AddOpponent(Vec3 position) {
        CarPhysics& car = ProvingGround::MakeCar(ShowCar::FactoryConfig("pika"), position);
        // Has to be set before the wait: the car starts up during it, and one not marked as a
        // computer car can become the player's.
        car.isComputerCar = true;
        ground.WaitFor(car);
        return car;
    }

    // Raises the events in the order of a real start, without a mission that runs.
    void StartMission() {
        MissionManager::onMissionInitialized(mission);
        MissionManager::onMissionStarted(mission);
    }

    // The release is simulated too, so that a second Tap counts as a new press.
    void Tap(Key key) {
        ground.Drive({key}, 0.05f);
        ground.Drive({}, 0.05f);
    }

    ProvingGround ground{game};
    CarConfig config = ShowCar::FactoryConfig("corvane");
    IdleMission mission;
};

TEST_F(CarHub, StartsUpOnceAndNeverMakesAComputerCarThePlayer) {
    int count = 0;
    const Subscription watching = CarPhysics::onInitialized.Subscribe([&](CarPhysics& car) {
        ++count;
        // By the time of the event the body must already be free to move.
        EXPECT_FALSE(car.GetRigidbody()->IsKinematic());
    });
    AddOpponent({10, 0, 0});
    EXPECT_FALSE(CarPhysics::player);

    CarPhysics& car = UsePlayer();
    // Not marked as a computer car, yet it comes too late to be the player, as the first one holds
    // that place. With the opponent that makes three start-ups.
    ground.WaitFor(ProvingGround::MakeCar(config, {20, 0, 0}));
    EXPECT_TRUE(car.IsPlayer());
    EXPECT_EQ(count, 3);
    EXPECT_EQ(car.GetRigidbody()->Mass(), config.tune->chassis.weightKG);
}

TEST_F(CarHub, TheModelsWheelsStandOnTheGroundAndRollAndSteerTogether) {
    CarPhysics& car = UsePlayer();
    ground.Reach(10);
    ground.Drive({Key::Right}, 0.5f);
    const auto wheels = car.GetModel()->GetWheels();
    // The wheel's up direction as seen from the car. Rolling forwards turns it from up towards the
    // front, and the cross product of the two directions then points to the right, along positive
    // x.
    const auto topOf = [&](size_t i) { return car.GetNode().DirectionToLocal(wheels[i]->dynamicTransform->Up()); };
    for (size_t i = 0; i < wheels.size(); ++i) {
        const Vec3 before = topOf(i);
        game.RunFrames();
        EXPECT_GT(Cross(before, topOf(i)).x, 0) << "rolls forwards";
        EXPECT_NEAR(wheels[i]->dynamicTransform->Position().y, wheels[i]->size.GetTotalRadiusUnits(), 0.012f);
        const float steering = SignedAngle(car.GetNode().Forward(), wheels[i]->staticTransform->Forward(), UP);
        // The first two wheels are the front ones and steer; odd indices are on the right. The
        // angle is read from the static transform, as the dynamic one also rolls.
        EXPECT_NEAR(steering, i < 2 ? car.GetMaxSteerAngle() : 0, 1);
        const float outwards = Dot(wheels[i]->alloyWheel->GetNode().Right(), car.GetNode().Right());
        EXPECT_EQ(outwards > 0, i % 2 == 1);
    }
}

TEST_F(CarHub, StaysOnItsSpringsWhileItsModelIsRebuiltAndKeepsTheInputOff) {
    CarPhysics& car = UsePlayer();
    car.EnableUserInput(false);
    Physics::Step(50);
    config.model->rearWheel.size.diameterInches += 1;
    const RoutineHandle loading = car.GetModelLoader()->InstantiateConfig();
    // The gas key is held during the rebuild and after it. With the input off it must not move the
    // car, and the car must not drop or jump while its model is exchanged.
    ground.DriveUntil({Key::Up}, [&] { return !loading.IsRunning(); }, 5);
    ground.Drive({Key::Up}, 1);

    EXPECT_TRUE(IsNear(ground.Position(), {}, 0.02f));
    const SprungWheel& wheel = *ground.GetVehicle().wheels[Vehicle::RearRight];
    // The vehicle has to turn the wheel of the new model; keeping the old node would leave the
    // visible wheel still.
    EXPECT_EQ(wheel.spinningNode, car.GetModel()->rearRightWheel->dynamicTransform);

    const float x = wheel.GetNode().Position().x;
    // The two events enclose the edit of the spacers. On the right side 4 cm more of spacer move
    // the wheel 4 cm towards positive x.
    car.GetModelLoader()->onCarModelWheelsSpacersEditStarted(*car.GetModel());
    config.model->rearWheel.spacers += 0.04f;
    car.GetModelLoader()->SetupWheelsPositions();
    car.GetModelLoader()->onCarModelWheelsSpacersEditFinished(*car.GetModel());
    game.RunFrames(2);
    EXPECT_NEAR(wheel.spinningNode->Position().x, x + 0.04f, 0.002f);
}

TEST_F(CarHub, AResetHoldsTheCarLevelAboveThePlaceForTwoSteps) {
    CarPhysics& car = UsePlayer();
    ground.Reach(50);
    int steps = 0;
    // Adds 1 for each physics step in which the body is held.
    const Subscription counting = Physics::onApplyForces.Subscribe([&] { steps += car.GetRigidbody()->IsKinematic(); });
    // The direction loses its upward part, so the car faces exactly RIGHT, and it starts 1.6 above
    // the place and then drops onto it.
    car.Reset({5, 0, 7}, {1, 0.5f, 0});
    EXPECT_TRUE(IsNear(car.GetNode().Position(), {5, 1.6f, 7}));
    EXPECT_TRUE(IsNear(car.GetNode().Forward(), RIGHT));
    ground.Drive({}, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(IsNear(ground.Position(), {5, 0, 7}, 0.1f));

    // One reset on the heels of another.
    steps = 0;
    car.Reset({-5, 0, 7}, FORWARD);
    ASSERT_TRUE(game.RunUntil([&] { return steps == 1; }, 1));
    // Comes after the first of the two held steps. The count is cleared, so 2 at the end means
    // that the second reset holds the car for its own full two steps and not for the one left
    // over.
    car.Reset({-5, 0, 9}, FORWARD);
    steps = 0;
    ground.Drive({}, 2);
    EXPECT_EQ(steps, 2);
}

TEST_F(CarHub, TheGearboxWorksUpAndDownAndIntoReverse) {
    CarPhysics& car = UsePlayer();
    std::vector<int> gears;
    const auto watch = [&] {
        const CarStats& stats = car.GetStats();
        // Gear 0 shows up between two gears and is left out, as are repeats, so the list holds
        // just the order of the gears.
        if (stats.gear != 0 && (gears.empty() || gears.back() != stats.gear)) gears.push_back(stats.gear);
        // The engine idles at a tenth of its highest speed; the 1 is tolerance.
        EXPECT_TRUE(stats.rpm >= 0.1f * stats.maxRPM - 1 && stats.rpm <= stats.maxRPM);
    };
    ground.Reset();
    ground.Drive({Key::Up}, 25, watch);
    ground.Drive({Key::Down}, 10, watch);
    EXPECT_LT(car.GetStats().speedometer.speedKMH(), -20);
    ground.Drive({Key::Up}, 2.5f, watch);
    // Full gas climbs to fifth. Braking steps down to first and then goes on into reverse, and gas
    // brings first back.
    EXPECT_THAT(gears, ElementsAre(1, 2, 3, 4, 5, 4, 3, 2, 1, -1, 1));
}

TEST_F(CarHub, ATuneWithFewerGearsTakesOverAtSpeed) {
    CarPhysics& car = UsePlayer();
    ground.Reach(230);
    // Cut while the car is at 230 km/h, so the gear in use may no longer exist. The car must
    // settle in third, at the top speed worked out from the changed tune.
    config.tune->transmission.numGears = 3;
    car.GetTuneLoader()->SetupConfig();
    ground.Drive({Key::Up}, 15);
    EXPECT_EQ(car.GetStats().gear, 3);
    EXPECT_NEAR(ground.Kmh(), car.GetTuneLoader()->CalcCurrentConfigMaxSpeed().kmh(), 5);
}

TEST_F(CarHub, TheNeutralKeyLetsOnlyThePlayersEngineRevFreely) {
    CarPhysics &opponent = AddOpponent({10, 0, 0}), &car = UsePlayer();
    Tap(Key::N);
    EXPECT_FALSE(opponent.IsNeutralGearEnabled());

    // From the limit to 92 % and back, at 30 rpm a second for each horsepower, takes a tenth of a second.
    int cuts = 0;
    // Brings the engine up to its limit before the counting starts, so that the second after it
    // holds nothing but cuts, about ten of them.
    ground.Drive({Key::Up}, 1);
    const Subscription counting = CarTransmissionController::onRevCutout.Subscribe([&] { ++cuts; });
    ground.Drive({Key::Up}, 1);
    EXPECT_NEAR(cuts, 9, 2);
    EXPECT_EQ(car.GetStats().gear, 0);
    EXPECT_LT(ground.Kmh(), 0.1f);
}

TEST_F(CarHub, NitroBurnsOnlyFromAFullChargeByKeyAndRefills) {
    config.tune->engine.nitroTorque = 300;
    config.tune->engine.nitroDuration = 4;
    CarNitro& nitro = *UsePlayer().GetNitro();
    MissionManager::onMissionInitialized(mission);
    Tap(Key::Q);
    // The mission is initialized but not started, and the key must do nothing yet.
    EXPECT_FALSE(nitro.IsNitroEnabled()) << "before the start";
    MissionManager::onMissionStarted(mission);

    ground.Reach(100);
    const float plain = ground.DriveUntil({Key::Up}, [&] { return ground.Kmh() > 160; }, 9);
    ground.Reset();
    ground.Reach(100);
    // A press of 0.04 s is enough: the burning goes on after the key is released.
    ground.Drive({Key::Up, Key::Q}, 0.04f);
    const float boosted = ground.DriveUntil({Key::Up}, [&] { return ground.Kmh() > 160; }, 9);
    EXPECT_LT(boosted, 0.85f * plain);
    // Three quarters of the configured values take effect: a torque of 225 from 300, and 3 s from
    // 4 s. The time to reach 160 plus the rest of the burning must add up to those 3 s.
    EXPECT_EQ(nitro.GetNitroTorque(), 225);
    EXPECT_NEAR(boosted + ground.DriveUntil({}, [&] { return !nitro.IsNitroEnabled(); }, 9), 3, 0.1f);

    int fills = 0;
    const Subscription counting = CarNitro::onNitroFilled.Subscribe([&] { ++fills; });
    ground.Place({});
    // Half of the refill time. The key refuses a charge that is not full, while EnableNitro burns
    // what there is, 1.5 s of the full 3 s. From empty, 52 s are then just enough to fill it, and
    // the event must come once.
    ground.Drive({}, 25);
    Tap(Key::Q);
    EXPECT_FALSE(nitro.IsNitroEnabled());
    nitro.EnableNitro();
    EXPECT_NEAR(ground.DriveUntil({}, [&] { return !nitro.IsNitroEnabled(); }, 9), 1.5f, 0.1f);
    ground.Drive({}, 52);
    EXPECT_EQ(fills, 1);
}

TEST_F(CarHub, ACarWithoutNitroCannotBurnAny) {
    CarNitro& nitro = *UsePlayer().GetNitro();
    // Even the direct call, which does not ask for a full charge, must find nothing to burn.
    nitro.EnableNitro();
    EXPECT_FALSE(nitro.IsNitroEnabled());
}

TEST_F(CarHub, TheSlipstreamNeedsSpeedAndACarAheadThatGoesTheSameWay) {
    CarPhysics &leader = AddOpponent({50, 0, 0}), &car = UsePlayer();
    CarAICollisionObstacle& obstacle = leader.GetNode().Add<CarAICollisionObstacle>();
    CarAICollisionSensor& sensor = Node::Create("Sensor", car.GetNode()).Add<CarAICollisionSensor>();
    // Switched off so that it does not replace the obstacles that the test puts in by hand.
    sensor.SetEnabled(false);
    StartMission();
    // Measured with no car in front, as the base for the shares below.
    const float drag = car.GetAeroDrag();

    // The drag falls to 0.3 at a distance of 10 and to 0.2 at 20. It stays whole at 30, at only 75
    // km/h, behind a car that comes the other way, and when the obstacle lies behind.
    const struct {
        float kmh, leaderKmh, distance;
        Vec3 direction;
        float dragShare;
    } cases[] = {{120, 100, 10, FORWARD, 0.3f}, {120, 100, 20, FORWARD, 0.2f}, {120, 100, 30, FORWARD, 1},
                 {75, 100, 10, FORWARD, 1},     {120, -100, 10, FORWARD, 1},   {120, 100, 10, -FORWARD, 1}};
    for (const auto& c : cases) {
        sensor.sensors = {{.obstacles = {{obstacle, {.distance = c.distance}, {{}, c.direction}}}}};
        // Both speeds are set again all through the second, or the cars would slow down and leave
        // the case being tested. The second also gives the drag time to settle.
        ground.Drive({}, 1, [&] {
            car.GetRigidbody()->SetVelocity(FORWARD * c.kmh / 3.6f);
            leader.GetRigidbody()->SetVelocity(FORWARD * c.leaderKmh / 3.6f);
        });
        EXPECT_NEAR(car.GetAeroDrag() / drag, c.dragShare, 0.001f);
        EXPECT_EQ(car.Get<CarDrafting>()->draftingFromCar() == &leader, c.dragShare < 1);
    }
}

TEST(CarDriftStateTest, FollowsThePedalsAndTheAngle) {
    using enum CarDriftState::State;
    // One state runs through all the chapters, so each result also depends on those before it and
    // the order matters. Braking straight ahead, for example, leaves Accelerating as it is, and
    // the same brake with steering leads to Braking. A drift angle counts in either direction, as
    // -13 shows.
    const struct {
        CarDriftState::Reading reading;
        float seconds;
        CarDriftState::State expected;
    } story[] = {
        {{.speedKMH = 80, .gas = 1}, 0.1f, Accelerating},
        {{.speedKMH = 80, .brake = 1}, 0.5f, Accelerating},
        {{.speedKMH = 80, .brake = 1, .steer = 1}, 0.1f, Braking},
        {{.speedKMH = 80, .gas = 1, .driftAngle = 11}, 0.9f, Braking},
        {{.speedKMH = 80, .gas = 1, .driftAngle = -13}, 0.1f, Drifting},
        {{.speedKMH = 80, .gas = 1, .driftAngle = 21}, 3, Drifting},
        {{.speedKMH = 80, .gas = 1, .steeringInertia = 0.5f, .driftAngle = 9}, 3, Drifting},
        {{.speedKMH = 45, .gas = 1, .steer = 1}, 3, Drifting},
        {{.speedKMH = 80}, 0.1f, Waiting},
        {{.speedKMH = 5}, 0.1f, Drifting},
        {{.speedKMH = 5, .gas = -1}, 0.1f, Waiting},
    };
    CarDriftState state;
    for (const auto& chapter : story) {
        // Short steps let the state measure how long a reading lasts; 0.1 s is about five of them.
        for (float time = 0; time < chapter.seconds; time += 0.02f) state.Update(chapter.reading, 0.02f);
        EXPECT_EQ(state.Get(), chapter.expected) << "chapter " << &chapter - story;
    }
}

TEST_F(CarHub, TheDriftAngleIsTakenFromTheEndOfTheCarThatLeads) {
    CarPhysics& car = UsePlayer();
    CarTune& tune = *car.GetTune();
    EXPECT_EQ(tune.GetDriftAngle(), 0) << "standing";
    ground.Reach(60);
    EXPECT_NEAR(tune.GetDriftAngle(), 0, 1.5f) << "forwards";
    ground.Reset();
    // Measured from the nose, a car going backwards would have an angle near 180; taken from the
    // tail, which leads now, it stays near 0.
    ground.Drive({Key::Down}, 4);
    ASSERT_LT(car.GetStats().speedometer.speedKMH(), -20);
    EXPECT_NEAR(tune.GetDriftAngle(), 0, 1.5f) << "backwards";

    ground.Reset();
    ground.Reach(90);
    // Space with the steering throws the tail out, and the angle is read while the car is still
    // sliding.
    ground.Drive({Key::Up, Key::Left, Key::Space}, 0.4f);
    ground.Drive({Key::Up, Key::Left}, 0.4f);
    EXPECT_LT(tune.GetDriftAngle(), -12) << "with the tail out to the right";
    EXPECT_TRUE(tune.IsDrifting());
}

TEST_F(CarHub, AnOverturnedCarIsPutBackInPlaceAndALostOneOnTheRoad) {
    LoadScene(R"(
nodes:
  - name: Roads
    WaypointSystem: {waypoints: [Junction]}
    children:
      - {name: Junction, position: [100, 0, 0], Waypoint: {containers: [Street]}}
      - {name: Street, WaypointContainer: {isOneWay: false}})");
    CarPhysics& car = UsePlayer();
    ground.Place({0, 1.5f, 0}, FromEuler(0, 0, 180));
    // Without autoReset the car is only reported as overturned and stuck and stays on its roof;
    // the help comes after the switch below.
    ground.Drive({}, 4);
    EXPECT_TRUE(car.GetChecker()->IsOverturned());
    EXPECT_TRUE(car.GetChecker()->IsStuck());

    car.GetChecker()->autoReset = true;
    ground.Drive({}, 2);
    EXPECT_EQ(car.GetNumWheelsGrounded(), 4);
    EXPECT_LT(Length(ground.Position()), 1.5f);

    // Below the ground the place itself is of no use, so the car goes to the junction at x = 100.
    // The street runs both ways, and a heading of 170 degrees is closer to its backward direction,
    // so the car faces -FORWARD.
    ground.Place({0, -15, 0}, FromEuler(0, 170, 0));
    ground.Drive({}, 3);
    EXPECT_TRUE(IsNear(ground.Position(), {100, 0, 0}, 0.1f));
    EXPECT_TRUE(IsNear(car.GetNode().Forward(), -FORWARD, 0.01f));
}

TEST_F(CarHub, AskingForAResetAgainSoonGoesToAnEscapePoint) {
    LoadScene(
        "nodes: [{name: Far, position: [90, 0, 0], CarScapePoint: {}}, {name: Near, position: [-40, 0, 0], "
        "CarScapePoint: {}}]");
    UsePlayer();
    StartMission();
    int resets = 0;
    const Subscription counting = CarPhysics::onResetPosition.Subscribe([&] { ++resets; });
    // The first press resets in place, and one a second later is ignored. The third comes some 6 s
    // after the first reset and is an ordinary one again. The fourth, 2 s after that, takes the
    // car to an escape point: the near one at -40, not the one at 90.
    const struct {
        float wait;
        int resets;
        float x;
    } presses[] = {{6, 1, 0}, {1, 1, 0}, {5, 2, 0}, {2, 3, -40}};
    for (const auto& press : presses) {
        ground.Drive({}, press.wait);
        Tap(Key::R);
        EXPECT_EQ(resets, press.resets);
        EXPECT_NEAR(ground.Position().x, press.x, 1);
    }
}

TEST_F(CarHub, LakesidesEscapePointsPutACarOnItsWheelsOnOpenGround) {
    ASSERT_TRUE(Scenes::Load("Lakeside"));
    game.RunFrames(2);
    // Without its roads the stage has nowhere else to put a car that asks again.
    Scenes::FindNode("Roads")->DestroyNow();
    CarPhysics& car = UsePlayer();
    const auto points = Scenes::FindAll<CarScapePoint>();
    ASSERT_EQ(points.size(), 3u);
    for (const Ref<CarScapePoint>& point : points) {
        const Vec3 there = point->GetNode().Position();
        // Starts 20 to the side, so that a car which merely stayed where it was would fail the
        // check of its position.
        ground.Place(there + Vec3(20, 3, 0));
        ground.Drive({}, 2);
        // The first request resets the car where it is; the second, 2 s later, is soon enough to
        // send it to the escape point.
        car.ResetCarFromInputRequested();
        ground.Drive({}, 2);
        car.ResetCarFromInputRequested();
        ground.Drive({}, 3);
        EXPECT_TRUE(IsNear(ground.Position(), there, 0.3f)) << point->GetNode().Name();
        EXPECT_EQ(car.GetNumWheelsGrounded(), 4) << point->GetNode().Name();
        // Allows a lean of about 11 degrees.
        EXPECT_GT(car.GetNode().Up().y, 0.98f) << point->GetNode().Name();
    }
}

TEST_F(CarHub, InTheAirAPedalPitchesTheCarOnlyOnceItIsPressedAnew) {
    CarPhysics& car = UsePlayer();
    ground.Drive({Key::Up}, 0.5f);
    // Sixty up leaves more than 3 s of falling, and the test needs 1.3 s of it.
    ground.Place({0, 60, 0});
    // The key is still down from the ground, so it means gas and must not tilt the car.
    ground.Drive({Key::Up}, 0.6f);
    EXPECT_NEAR(car.GetNode().Forward().y, 0, 0.02f);
    ground.Drive({}, 0.1f);
    // Pressed anew, Up raises the nose and Right lowers the right side.
    ground.Drive({Key::Up, Key::Right}, 0.6f);
    EXPECT_GT(car.GetNode().Forward().y, 0.15f);
    EXPECT_LT(car.GetNode().Right().y, -0.1f);
}

TEST_F(CarHub, AStandingStartIsTimedUnlessTheDriverLifts) {
    UsePlayer();
    StartMission();
    std::vector<float> times;
    const Subscription timing =
        CarPerformance::on0To100KMHTime.Subscribe([&](CarPhysics&, float seconds) { times.push_back(seconds); });
    ground.Reset();
    ground.Reach(60);
    // Lifting for a tenth of a second at 60 km/h spoils the attempt, so going on past 100 must
    // report no time.
    ground.Drive({}, 0.1f);
    ground.Reach(110);
    EXPECT_THAT(times, ElementsAre());

    ground.Reset();
    // The test takes the time itself and compares. Two more seconds of gas would show a second
    // report, if there were one.
    const float expected = ground.DriveUntil({Key::Up}, [&] { return ground.Kmh() >= 100; }, 20);
    ground.Drive({Key::Up}, 2);
    EXPECT_THAT(times, ElementsAre(testing::FloatNear(expected, 0.08f)));
}

TEST_F(CarHub, TheOdometerGoesOnFromItsSavedValueHoweverLarge) {
    // Loads a copy of its own each time, so the last check sees what was really saved and not an
    // object shared with the car.
    const auto saved = [] { return SaveCarConfig::Load("corvane", true, PrivateCopy); };
    const auto record = saved();
    // Near 8 million a float moves in steps of 0.5, so the few centimetres of a frame would be
    // lost if they were added to one directly.
    record->distanceTravelled = 8'000'000;
    record->Save();

    CarPhysics& car = UsePlayer();
    StartMission();
    // Driving backwards counts as distance too.
    ground.Drive({Key::Down}, 8);
    const float reversed = -ground.Position().z;
    // The car has to save its distance when it goes away; the value is read only after that.
    car.GetNode().DestroyNow();
    EXPECT_GT(reversed, 50);
    EXPECT_NEAR(saved()->distanceTravelled, 8'000'000 + reversed, 1.5f);
}

TEST_F(CarHub, TheRecordReplaysTheLastMomentsWithoutFlippingAWheel) {
    CarPhysics& car = UsePlayer();
    CarPhysicsRecord& record = *car.Get<CarPhysicsRecord>();
    ground.Place({3, 0, 4});
    // Nothing is recorded yet, so the car must stay where it is.
    record.AssignValuesToCarWithTimestamp(1);
    EXPECT_EQ(car.GetNode().Position(), Vec3(3, 0, 4));

    StartMission();
    ground.Drive({Key::Up}, 4);
    // A moment in the middle of the recording, one second before its end, to which the replay
    // returns below.
    const float then = Time::Now();
    const Vec3 there = car.GetNode().Position();
    ground.Drive({Key::Up}, 1);
    // Stops the recording, so the second driven after it must change neither the frames nor the
    // time of the last one.
    record.SetEnabled(false);
    const float end = record.GetLastFrame().time;
    ground.Drive({}, 1);
    EXPECT_EQ(record.frames.size(), 20u);
    EXPECT_EQ(record.GetLastFrame().time, end);

    // From here on nothing but the record may move the car.
    car.SetKinematic(true);
    car.EnablePhysics(false);
    // Steps of 0.013 s also fall between recorded frames, where a turning wheel has to be
    // interpolated. The car drove straight, so a wheel whose axle leaves RIGHT has been turned the
    // wrong way.
    for (float time = then - 0.5f; time < end; time += 0.013f) {
        record.AssignValuesToCarWithTimestamp(time);
        for (const auto& wheel : car.GetModel()->GetWheels()) {
            EXPECT_TRUE(IsNear(wheel->dynamicTransform->Right(), RIGHT, 0.02f));
            EXPECT_TRUE(IsNear(wheel->staticTransform->Up(), UP, 0.05f));
        }
    }
    record.AssignValuesToCarWithTimestamp(then);
    game.RunFrames(3);
    EXPECT_TRUE(IsNear(car.GetNode().Position(), there, 0.02f));
}

TEST_F(CarHub, TheKeysSwitchLightsAndAidsOnThePlayersCarOnly) {
    CarPhysics &opponent = AddOpponent({10, 0, 0}), &car = UsePlayer();
    MissionManager::onMissionInitialized(mission);
    // Both cars get the same keys and only the player's may react: its lights go on, it looks
    // back, and the two aids, which start switched on, go off.
    ground.Drive({Key::L, Key::I, Key::O, Key::E}, 0.2f);
    for (CarPhysics* each : {&car, &opponent}) {
        EXPECT_EQ(each->GetModel()->bodywork->headlights->AreLightsEnabled(), each == &car);
        EXPECT_EQ(each->IsTractionControlEnabled(), each != &car);
        EXPECT_EQ(each->IsABSEnabled(), each != &car);
        EXPECT_EQ(each->GetCameraSetup()->isLookingBack, each == &car);
    }
}

TEST_F(CarHub, AfterTheIntroOpponentsRevAndARetractileSpoilerRises) {
    config = ShowCar::FactoryConfig("ixion");
    CarPhysics &opponent = AddOpponent({10, 0, 0}), &car = UsePlayer();
    opponent.EnableNeutralGear(true);
    MissionManager::onMissionIntroFinished(mission);
    EXPECT_TRUE(car.GetModel()->spoiler->IsRetractileAnimationPlaying());

    const CarStats& stats = opponent.GetStats();
    // Two rounds from above 80 % to below 25 % show that the engine revs again and again, and does
    // not just settle after one burst.
    for (int blip = 0; blip < 2; ++blip) {
        EXPECT_TRUE(game.RunUntil([&] { return stats.rpm > 0.8f * stats.maxRPM; }, 3));
        EXPECT_TRUE(game.RunUntil([&] { return stats.rpm < 0.25f * stats.maxRPM; }, 3));
    }
    // The revving must not touch the gas of the player's car.
    EXPECT_EQ(car.GetGasInput(), 0);

    MissionManager::onMissionStarted(mission);
    opponent.SetGasInput(0.5f);
    // Once the mission has started, the revving may no longer overwrite the gas set from outside.
    game.RunFor(1);
    EXPECT_EQ(opponent.GetGasInput(), 0.5f);
}

TEST_F(CarHub, SlippingTyresSquealAndSmokeOnAsphaltAndRaiseDustOnGrass) {
    CarPhysics& car = UsePlayer();
    const auto source = [](const char* name) { return Scenes::FindNode(name)->Get<SoundSource>(); };
    const auto isEmitting = [](const char* name) { return Scenes::FindNode(name)->Get<ParticleEmitter>()->IsAlive(); };
    ground.Reset();
    EXPECT_FALSE(source("Squeal")->IsPlaying());

    // Asphalt comes first, so on grass the squeal and the smoke must also stop, not just fail to
    // start.
    for (const bool isSoft : {false, true}) {
        ground.SetSurface(isSoft ? "Grass" : "Asphalt");
        ground.Drive({Key::Up, Key::Right}, 4);
        EXPECT_EQ(source("Squeal")->IsPlaying(), !isSoft);
        EXPECT_EQ(source("Rolling")->sound->AssetPath(), isSoft ? "sounds/car/OffRoad.wav" : "sounds/car/Road.wav");
        EXPECT_EQ(isEmitting("Tyre smoke"), !isSoft);
        EXPECT_EQ(isEmitting("Dust"), isSoft);
        // On soft ground the slip is reported as 0, although the car is driven in the same way.
        EXPECT_EQ(car.GetTireSlip() > 0, !isSoft);
    }
    // The marks left on the asphalt are still there after the drive on grass.
    EXPECT_GT(Scenes::Find<SkidMarks>()->PieceCount(), 50);
}

}  // namespace
}  // namespace vantrel
