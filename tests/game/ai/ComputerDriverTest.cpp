/*
 * Lets computer-driven cars loose in a simulated street and judges them by their pedals, steering
 * and position. The fixture turns a navigator's path into a route, Drive puts a controller on a
 * car, and the tests run the game until a condition holds or the time allowed is up. A controller
 * with its hands off leaves the car alone, which suits the tests of sensors, resets and the drawn
 * line. One counter takes the resets of all cars in a test.
 */
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/Ribbon.h"
#include "game/ai/CarAICollisionSensor.h"
#include "game/ai/CarAIControllerDrag.h"
#include "game/ai/CarAIControllerRace.h"
#include "game/ai/CarAIWaypointDrivingLineRenderer.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/recovery/CarResetChecker.h"
#include "game/missions/MissionManager.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointNavigator.h"
#include "tests/support/IdleMission.h"
#include "tests/support/RoadTest.h"

namespace vantrel {
namespace {

class ComputerDriver : public RoadTest {
protected:
    /// North along x = 0, right at the corner, and right again at the junction.
    ComputerDriver() {
        WaypointNavigator& navigator = WaypointNavigator::CreatePath(
            LoadRoads(), std::array{Vec3(0, 0, 50), Vec3(100, 0, 300), Vec3(200, 0, 200)});
        // The path is built before currentPath is read, as the route is made from its points.
        navigator.BuildPath();
        route = CarAIWaypointSystem::CreateSystem(*navigator.currentPath());
    }

    // Puts a race controller for the fixture's route on the car. Without hands it is present but
    // does not work the pedals, so the car stays where the test puts it.
    CarAIController& Drive(CarPhysics& car, bool hasHands = true) {
        CarAIController& driver = CarAIController::AddControllerRaceComponent(car, {}, route);
        driver.enableCarHandler = hasHands;
        return driver;
    }

    Ref<CarAIWaypointSystem> route;
    IdleMission mission;
    int resets = 0;
    // The event is static, so a reset of any car counts. Being declared after the counter, the
    // subscription is destroyed before it.
    Subscription counting = CarPhysics::onResetPosition.Subscribe([this] { ++resets; });
};

TEST_F(ComputerDriver, TakesTheCornersOfItsRouteAtAPace) {
    CarPhysics& car = AddCar({2.5f, 0, 50});
    const CarAIController& driver = Drive(car);
    float widest = 0;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            const CarAIWaypointSegment* place = driver.lastWaypointCenterSegment();
            // The segment can be null, so the widest offset is taken only once the controller has
            // placed the car on the route.
            if (place) widest = std::max(widest, place->distanceFromSourceToProjection);
            return Distance(car.GetNode().Position(), Vec3(200, 0, 200)) < 10;
        },
        32));
    EXPECT_LT(widest, 7);
    EXPECT_EQ(resets, 0);
}

TEST_F(ComputerDriver, PullsTheHandbrakeOnlyWhenFarOffItsHeadingAndFast) {
    // Pointing 70 degrees to the right of the road, which runs north.
    const struct {
        float kmh, handbrake;
    } cases[] = {{40, 0.5f}, {25, 0}};
    for (const auto& c : cases) {
        CarPhysics& car = AddCar({0, 0, 100}, 70);
        Drive(car);
        // 40 km/h becomes 11.1 m/s along the car's nose, and so 70 degrees off the road.
        car.GetRigidbody()->SetVelocity(car.GetNode().Forward() * (c.kmh / 3.6f));
        float pulled = 0, steered = 0;
        EXPECT_TRUE(game.RunUntil(
            [&] {
                pulled = std::max(pulled, car.GetHandbrakeInput());
                // Left is negative. The run ends with the first input to the left, so steered
                // holds no more than one physics step can add.
                steered = std::min(steered, car.GetSteerInput());
                return steered < 0;
            },
            0.1));
        EXPECT_NEAR(pulled, c.handbrake, 0.08) << c.kmh;
        // Towards the left, at no more than three times the full travel in a second.
        EXPECT_NEAR(steered, -3 * Time::PHYSICS_STEP, 0.001f) << c.kmh;
        // Both cases start on the same spot, so the first car must be gone before the second is
        // added.
        car.GetNode().DestroyNow();
    }
}

TEST_F(ComputerDriver, SeesAndGoesRoundACarInItsWay) {
    CarPhysics& parked = AddCar({0.5f, 0, 130});
    Drive(parked, false);
    CarPhysics& car = AddCar({0, 0, 50});
    Drive(car);
    game.RunFrames(3);
    const auto& rays = car.GetNode().InChildren<CarAICollisionSensor>()->sensors;
    // The parked car is 80 m ahead, out of reach of the rays, so the car has to notice it on the
    // way.
    EXPECT_TRUE(std::ranges::all_of(rays, [](const auto& ray) { return ray.obstacles.empty(); }));

    EXPECT_TRUE(game.RunUntil([&] { return car.GetNode().Position().z > 160; }, 12));
    // Gone round and not pushed aside: a knock would have moved it further than this.
    EXPECT_TRUE(IsNear(parked.GetNode().Position(), {0.5f, 0, 130}, 0.3f));
    EXPECT_EQ(parked.GetGasInput(), 0);
    EXPECT_EQ(resets, 0);
}

TEST_F(ComputerDriver, SeesACarAlongsideOnlyWithTheRearwardRayOnThatFlank) {
    CarPhysics& car = AddCar({0, 0, 100});
    Drive(car, false);
    game.RunFrames(3);
    const CarAICollisionSensor& sensor = *car.GetNode().InChildren<CarAICollisionSensor>();
    const Bounds body = sensor.origCarBounds();
    const float bodyLength = body.Size().z;
    const struct {
        size_t ray;
        float minLength;
    } lengths[] = {{0, 20}, {3, 20}, {4, bodyLength + 20}, {7, bodyLength + 1}};
    for (const auto& c : lengths) EXPECT_NEAR(sensor.sensors[c.ray].length, c.minLength, 0.05) << c.ray;

    // Half a length back, its body covers the line half a metre outside the flank, 0.2 m from it.
    for (const auto& [side, seeing, blind] : {std::tuple(-1.f, 6, 7), {1.f, 7, 6}}) {
        // Centres one body width plus 0.2 m apart leave 0.2 m between the flanks of two equal
        // cars. With a width of 1.8 m the other car would stand 2 m across.
        const float across = body.Center().x + side * (body.Size().x + 0.2f);
        CarPhysics& other = AddCar({across, 0, 100 - bodyLength / 2});
        Drive(other, false);
        game.RunFrames(3);
        // Held by reference, so that the checks after further frames read what the ray sees by
        // then.
        const auto& hits = sensor.sensors[seeing].obstacles;
        ASSERT_EQ(hits.size(), 1) << side;
        EXPECT_TRUE(hits[0].obstacle->GetNode().IsWithin(other.GetNode()));
        EXPECT_TRUE(sensor.sensors[blind].obstacles.empty());
        for (const auto& ray : sensor.sensors) {
            for (const auto& seen : ray.obstacles) EXPECT_FALSE(seen.obstacle->GetNode().IsWithin(car.GetNode()));
        }
        // Another obstacle on the same collider is seen once the first is gone.
        Node& holder = hits[0].obstacle->GetNode();
        // The node was taken beforehand, since it cannot be reached through an obstacle that has
        // been destroyed.
        hits[0].obstacle->DestroyNow();
        CarAICollisionObstacle& replacement = holder.Add<CarAICollisionObstacle>();
        game.RunFrames(1);
        ASSERT_EQ(hits.size(), 1) << side;
        EXPECT_TRUE(hits[0].obstacle == &replacement);
        other.GetNode().DestroyNow();
    }
}

TEST_F(ComputerDriver, BacksAwayFromAWall) {
    // The wall is 1 m thick, so its near face is at z = 53.5, only 3.5 m ahead of the car's
    // position.
    ground.AddObstacle({0, 1, 54}).Add<BoxCollider>().SetSize({30, 2, 1});
    CarPhysics& car = AddCar({0, 0, 50});
    Drive(car);
    ASSERT_TRUE(game.RunUntil([&] { return car.GetGasInput() == -1; }, 4));
    // Long enough for the reversing to end: the car has gained more than a metre and is on the gas
    // again.
    game.RunFor(2.4);
    EXPECT_LT(car.GetNode().Position().z, 49);
    EXPECT_GT(car.GetGasInput(), 0);
}

TEST_F(ComputerDriver, IsResetBehindAnotherCarAfterFiveSecondsAtAStandstill) {
    AddCar({0, 0, 100});
    CarPhysics& car = AddCar({20, 0, 100});
    // Held in x and z, the car cannot drive off however much gas it gets, but it can still settle
    // on its wheels.
    car.GetRigidbody()->frozenPosition = {.x = true, .z = true};
    Drive(car);
    game.RunFor(4.9);
    EXPECT_EQ(resets, 0);
    game.RunFor(0.3);
    EXPECT_EQ(resets, 1);
    // The car stood 20 m beside the route. It comes back onto it about 9 m behind the one that
    // occupies z = 100.
    EXPECT_TRUE(IsNear(Flatten(car.GetNode().Position()), {0, 0, 91}, 4));
}

TEST_F(ComputerDriver, PutsAnOverturnedCarBackOnTheRouteWithOneReset) {
    for (const bool isPlayer : {false, true}) {
        const Vec3 place{4, 0, isPlayer ? 100 : 200};
        CarPhysics& car = isPlayer ? AddPlayer(place) : AddCar(place);
        Drive(car, false);
        MissionManager::onMissionStarted(mission);
        car.GetChecker()->autoReset = true;
        // Lifted first, so that the car has room above the ground when it is turned onto its roof.
        car.SetPosition(place + UP * 1.6f, true);
        car.SetRotation(FromEuler(0, 0, 180), true);
        // Counting starts here, and six seconds leave time for a second, unwanted reset to show.
        resets = 0;
        game.RunFor(6);
        EXPECT_EQ(resets, 1);
        EXPECT_NEAR(car.GetNode().Position().x, 0, 0.2);
        EXPECT_GT(car.GetNode().Up().y, 0.9);
    }
}

TEST_F(ComputerDriver, RunsADragLineWithNitroAndCoastsAtItsEnd) {
    // Starts 4 degrees off the line. Held for 300 m, that would end 21 m to the side, so staying
    // within 1.5 m takes steering.
    CarPhysics& car = AddCar({600, 0, 0}, 4);
    car.GetTuneLoader()->configTune = CarTuneLoader::CreateMaxConfigTune("pika");
    car.GetTuneLoader()->SetupConfig();
    CarAIController::AddControllerDragComponent(car, {}, {600, 0, 0}, {600, 0, 300});
    std::optional<float> nitroAt;
    int burns = 0;
    const Subscription burning = CarNitro::onNitroEnabled.Subscribe([&] {
        // Keeps the place of the first burn, while burns counts them all.
        nitroAt = nitroAt.value_or(car.GetNode().Position().z);
        ++burns;
    });
    MissionManager::onMissionStarted(mission);

    ASSERT_TRUE(game.RunUntil([&] { return car.GetNode().Position().z > 290; }, 20));
    EXPECT_EQ(car.GetGasInput(), 1);
    EXPECT_NEAR(car.GetNode().Position().x, 600, 1.5);
    EXPECT_THAT(nitroAt, testing::Optional(testing::AllOf(testing::Gt(2), testing::Lt(152))));
    ASSERT_TRUE(game.RunUntil([&] { return car.GetNode().Position().z > 303; }, 2));
    EXPECT_LT(car.GetGasInput(), 0.5);
    EXPECT_EQ(burns, 1) << "the charge that comes back after the burn is not full by the end of the line";
}

TEST_F(ComputerDriver, ShowsALineThatFadesInAndWarnsOfACorner) {
    CarPhysics& car = AddPlayer({0, 0, 200});
    route->GetNode().Add<CarAIWaypointDrivingLineRenderer>().controller = Drive(car, false);
    game.RunFor(0.6);
    const Ribbon& line = *route->Get<Ribbon>();
    EXPECT_EQ(line.points.size(), 41);
    EXPECT_EQ(line.gradient.Evaluate(1), (Color{0, 1, 1, 0}));

    MissionManager::onMissionStarted(mission);
    game.RunFor(1.1);
    EXPECT_EQ(line.gradient.Evaluate(0).a, 0);
    EXPECT_EQ(line.gradient.Evaluate(1), (Color{0, 1, 1, 0.4f}));

    // 45 m/s towards a corner roughly 100 m ahead is too fast for it, so some part of the line
    // must turn from cyan to red.
    car.GetRigidbody()->SetVelocity(FORWARD * 45.f);
    game.RunFor(1);
    EXPECT_TRUE(std::ranges::any_of(line.gradient.stops,
                                    [](const auto& stop) { return stop.color.r > 0.9f && stop.color.g < 0.5f; }));
}

}  // namespace
}  // namespace vantrel
