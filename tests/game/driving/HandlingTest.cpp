/*
 * Drives cars on a proving ground with scripted inputs and checks how they move: slip, speed, grip
 * and energy. The fixture owns one ground; most tests hand it a car through UseCar, hold keys for
 * a time or until a condition is met, and read the result back from the same ground. Lambdas
 * passed to Drive watch the motion on the way, while the checks after it judge the outcome.
 */
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/terrain/HeightField.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/driving/CarPhysics.h"
#include "kit/vehicle/Vehicle.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/Manoeuvres.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

class Handling : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// All of them when no names are given.
    void ExpectManoeuvresToPass(const std::set<std::string>& names = {}) {
        // A name in the set that matches no manoeuvre is passed over without a failure, so callers
        // must spell names as Manoeuvre::All() does.
        for (const Manoeuvre& manoeuvre : Manoeuvre::All()) {
            if (!names.empty() && !names.contains(manoeuvre.name)) continue;
            ground.Reset();
            for (const Measurement& figure : manoeuvre.drive(ground)) {
                EXPECT_TRUE(figure.IsMet()) << manoeuvre.name << ": " << figure.name << " is " << figure.value
                                            << ", not within " << figure.lowest << " to " << figure.highest;
            }
        }
    }

    // Yaw rate in radians a second times speed in metres a second is the sideways acceleration of
    // a steady turn, here divided by gravity. At 90 km/h (25 m/s) and 0.8 rad/s that is 20 m/s²,
    // about 2 g. The sign follows the yaw, so callers multiply by the side.
    float LateralG() const { return ground.Body().AngularVelocity().y * ground.Kmh() / 3.6f / Physics::GRAVITY; }

    ProvingGround ground{game};
};

class HandlingOfEachCar : public Handling, public testing::WithParamInterface<const char*> {};

TEST_P(HandlingOfEachCar, PassesTheTableOfManoeuvres) {
    ground.UseCar(ShowCar::FactoryConfig(GetParam()));
    ExpectManoeuvresToPass();
}

TEST_P(HandlingOfEachCar, PassesItFullyUpgraded) {
    CarConfig config = ShowCar::FactoryConfig(GetParam());
    config.tune = CarTuneLoader::CreateMaxConfigTune(GetParam());
    ground.UseCar(config);
    ExpectManoeuvresToPass();
}

TEST_P(HandlingOfEachCar, CornersAtMoreThanTwoGForAComputerWithoutTipping) {
    CarPhysics& car = ground.UseCar(ShowCar::FactoryConfig(GetParam()), true);
    car.SetGasInput(1);
    ground.Reach(130);
    car.SetGasInput(0.3f);
    for (const float side : {1.f, -1.f}) {
        int fewestWheels = 4;
        ground.Drive({}, 1.5f, [&] {
            // The steering input moves at 3 a second: a third of a second to full lock from
            // straight ahead, two thirds from the opposite lock. The second side so has about 0.8
            // of its 1.5 seconds left at full lock.
            car.SetSteerInput(MoveTowards(car.GetSteerInput(), side, 3 * Time::Delta()));
            fewestWheels = std::min(fewestWheels, car.GetNumWheelsGrounded());
        });
        EXPECT_GT(LateralG() * side, 2.1f);
        EXPECT_LT(std::abs(ground.SlideAngle()), 8);
        EXPECT_EQ(fewestWheels, 4);
    }
}

// The ident becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, HandlingOfEachCar,
                         testing::Values("pika", "meridian", "drover", "solenne", "corvane", "brannock", "tarn",
                                         "ixion"),
                         [](const auto& car) { return std::string(car.param); });

TEST_F(Handling, AHigherClassAcceleratesFasterAndRunsNoSlower) {
    struct Result {
        int rating;
        float to100, topSpeed;
    };
    // Keyed by the lowest rating of each class, so the map's order puts neighbouring classes side
    // by side, lowest first.
    std::map<int, std::vector<Result>> byClass;
    for (const auto& bodywork : CarInventory::instance().bodyworks->bodyworks) {
        const CarConfig config = ShowCar::FactoryConfig(bodywork->ident);
        ground.UseCar(config);
        ground.Reset();
        const float to100 = ground.DriveUntil({Key::Up}, [&] { return ground.Kmh() >= 100; }, 20);
        ground.Drive({Key::Up}, 35);
        const int rating = CarTuneLoader::CalcPerformance(*config.tune);
        const auto performanceClass = CarInventory::instance().performanceClasses->GetPerformanceClassWithPr(rating);
        byClass[performanceClass->minPr].push_back({rating, to100, ground.Kmh()});
    }

    // Fatal, because std::next below would step past the end of an empty map.
    ASSERT_GE(byClass.size(), 5u);
    // Neighbours are enough: every car must beat every car of the class below, and so, through the
    // classes between, those further down. A tie fails, as both comparisons are strict.
    for (auto lower = byClass.begin(), higher = std::next(lower); higher != byClass.end(); ++lower, ++higher) {
        for (const Result& slow : lower->second) {
            for (const Result& fast : higher->second) {
                EXPECT_LT(fast.to100, slow.to100) << fast.rating << " against " << slow.rating;
                EXPECT_GT(fast.topSpeed, slow.topSpeed) << fast.rating << " against " << slow.rating;
            }
        }
    }
}

TEST_F(Handling, NoSettingOfTheSlidersMakesACarUnsafe) {
    for (const float front : {0.f, 1.f}) {
        SCOPED_TRACE(front);
        CarConfig config = ShowCar::FactoryConfig("solenne");
        CarConfigTune& tune = *config.tune;
        tune.suspension = {front, front, 1 - front, front, 1 - front};
        tune.tire.tirePressureFront = 1 - front;
        tune.tire.tirePressureRear = tune.aerodynamic.frontRearBalance = tune.brake.balance = front;
        tune.aerodynamic.powerBalance = 1;
        ground.UseCar(config);

        ground.Reach(200);
        for (int swing = 0; swing < 6; ++swing) {
            ground.Drive({Key::Up, swing % 2 ? Key::Left : Key::Right}, 0.8f,
                         [&] { ASSERT_LT(std::abs(ground.SlideAngle()), 15); });
        }
        // A slide also ends the braking, and the speed check then tells it from a proper stop:
        // sliding past 15 degrees at 90 km/h leaves the speed near 90, not below 20.
        ground.DriveUntil({Key::Down}, [&] { return ground.Kmh() < 20 || std::abs(ground.SlideAngle()) > 15; }, 10);
        EXPECT_LT(ground.Kmh(), 20);
        ground.Drive({Key::Space}, 6);
        EXPECT_LT(Length(ground.Body().Velocity()) + Length(ground.Body().AngularVelocity()), 0.01f);
    }
}

TEST_F(Handling, StabilityControlKeepsBrakingIntoABendFromBecomingASlide) {
    ground.UseCar(ShowCar::FactoryConfig("corvane")).EnableEstabilityControl(true);
    ground.Reach(110);
    ground.Drive({Key::Down, Key::Right}, 1.2f, [&] { ASSERT_LT(ground.SlideAngle(), 10); });
    // Without this, a car that ploughed straight on would pass, having no slide at all.
    EXPECT_GT(ground.Heading(), 25);
}

TEST_F(Handling, TheAidsReportThemselvesAndHoldTheSlipDown) {
    CarPhysics& car = ground.UseCar(ShowCar::FactoryConfig("brannock"));
    std::map<bool, Vec2> slips;
    for (const bool isAided : {false, true}) {
        car.EnableTractionControl(isAided);
        car.EnableABS(isAided);
        ground.Reset();
        const WheelState& rear = ground.GetVehicle().wheels[Vehicle::RearLeft]->State();
        ground.Reach(90);
        ground.DriveUntil({Key::Up}, [&] { return car.GetStats().rpm > 0.8f * car.GetStats().maxRPM; }, 3);
        slips[isAided].x = rear.forwardSlip;
        EXPECT_EQ(car.IsTractionControlInActiveOperation(), isAided);

        ground.Drive({Key::Down}, 0.6f);
        slips[isAided].y = -rear.forwardSlip;
        EXPECT_EQ(car.IsABSInActiveOperation(), isAided);
    }
    // With the limits below, these bound the aided car too: at most 12 unaided means under 4 aided
    // when accelerating, and at most 2 means under 1 when braking.
    EXPECT_GT(slips[false].x, 3 * slips[true].x);
    EXPECT_GT(slips[false].y, 2 * slips[true].y);
    EXPECT_LE(slips[false].x, 12);
    EXPECT_LE(slips[false].y, 2);
}

TEST_F(Handling, DrivesThroughALoop) {
    constexpr float RADIUS = 12;
    constexpr int PIECES = 72;
    CarPhysics& car = ground.UseCar(ShowCar::FactoryConfig("meridian"));
    ground.Reach(120);
    const Vec3 center = Flatten(ground.Position()) + Vec3(0, RADIUS, 14);
    const auto build = [&](int first, int end) {
        std::vector<Ref<Node>> pieces;
        for (int piece = first; piece < end; ++piece) {
            const Quat turn = FromEuler(-360.f * static_cast<float>(piece) / PIECES, 0, 0);
            // Half the box's thickness is added to the radius, so the inner face lies at 12 and
            // the first piece is level with the road. Pieces are 5 degrees apart, about 1.07 at
            // this distance, so boxes 1.2 long overlap and leave no gaps.
            pieces.emplace_back(ground.AddObstacle(center + turn * UP * -(RADIUS + 0.25f), turn));
            pieces.back()->Add<BoxCollider>().SetSize({10, 0.5f, 1.2f});
        }
        return pieces;
    };

    // The way down would be in the way of the run-up, and the way up in that of the run-out.
    const std::vector<Ref<Node>> rising = build(0, PIECES / 2 + 6);
    // At a height of 21.6 the car is about 143 degrees round: beyond pieces 0 to 17, the first
    // quarter, which can now go, and still short of piece 42 at 210 degrees, where the second part
    // begins.
    ground.DriveUntil({Key::Up}, [&] { return ground.Position().y > 1.8f * RADIUS; }, 3);
    build(PIECES / 2 + 6, PIECES);
    for (int piece = 0; piece < PIECES / 4; ++piece) rising[piece]->DestroyNow();
    // Losing contact with all wheels ends this drive too. A car that drops from high in the loop
    // then fails the height check, as 0.3 seconds of falling from rest is under half a metre.
    ground.DriveUntil({Key::Up}, [&] { return ground.Position().y < 0.1f || !car.IsAnyWheelGrounded(); }, 4);

    ground.Drive({Key::Up}, 0.3f);
    EXPECT_NEAR(ground.Position().y, 0, 0.1f);
    EXPECT_GT(ground.GetVehicle().Speed() * 3.6f, 100);
}

TEST_F(Handling, WildDrivingOverRoughGroundNeverSinksOrGainsSpeedFromNowhere) {
    constexpr float SIDE = 400;
    auto field = std::make_shared<HeightField>();
    field->size = {SIDE, 30, SIDE};
    field->heights = Grid<float>(161);
    for (int i = 0; i < 161 * 161; ++i) {
        field->heights.values[i] = 0.5f + 0.45f * Noise::Fractal(Vec2(i % 161, i / 161) / 25.f, 4, 0, 0.4f);
    }
    ground.AddObstacle({}).Add<TerrainCollider>().SetField(field);

    Random random(7);
    const auto somewhere = [&] {
        const Vec2 place(random.Between(50, SIDE - 50), random.Between(50, SIDE - 50));
        return Vec3(place.x, field->HeightAt(place), place.y);
    };
    for (int i = 0; i < 300; ++i) {
        ground.AddObstacle(somewhere()).Add<CapsuleCollider>().SetShape({}, 0.3f, 9);
        if (i % 5 == 0) ground.AddObstacle(somewhere(), random.Rotation()).Add<BoxCollider>().SetSize({4, 2, 3});
    }

    ground.UseCar(ShowCar::FactoryConfig("tarn"));
    // A rough energy per unit of mass, as the spin term leaves out the inertia. At 20 m/s, 10 m up
    // and not spinning it is 200 + 98, about 298.
    const auto energy = [&] {
        return LengthSquared(ground.Body().Velocity()) / 2 + LengthSquared(ground.Body().AngularVelocity()) +
               Physics::GRAVITY * ground.Body().WorldCenterOfMass().y;
    };
    for (int run = 0; run < 40; ++run) {
        ground.Place(somewhere() + UP * 8.f, FromEuler(0, random.Between(0, 360), 0));
        ground.Body().SetVelocity(ground.Body().Rotation() * FORWARD * random.Between(10, 60));
        for (int beat = 0; beat < 8; ++beat) {
            // Gas is listed twice to make it twice as likely as the brake. Integer's upper bound
            // has to be exclusive for the indices to stay within the 4 and 3 entries.
            const Key pedals[] = {Key::Up, Key::Up, Key::Down, Key::Space},
                      turns[] = {Key::Left, Key::None, Key::Right};
            float before = energy();
            ground.Drive({pedals[random.Integer(0, 4)], turns[random.Integer(0, 3)]}, 0.5f, [&] {
                const Vec3 center = ground.Body().WorldCenterOfMass();
                // The floor of -99 keeps a car that has sunk through the ground inside the box, so
                // that the next check catches it. Near the field's edge and beyond, nothing is
                // checked.
                if (!Bounds{Vec3(5, -99, 5), Vec3(SIDE - 5)}.Contains(center)) return;
                ASSERT_GT(center.y, field->HeightAt(GroundPlane(center))) << "run " << run;
                // before moves on with each checked step, so this catches a sudden jump and not
                // the steady work of the engine: from 500, one step must add less than 20.
                ASSERT_LT(energy() - before, 10 + 0.02f * before) << "run " << run;
                before = energy();
            });
        }
    }
}

class HandlingAtALowFrameRate : public Handling {
protected:
    HandlingAtALowFrameRate() : Handling({.frameDuration = 1.0 / 30}) {}
};

TEST_F(HandlingAtALowFrameRate, IsMuchTheSame) {
    ground.UseCar(ShowCar::FactoryConfig("corvane"));
    ExpectManoeuvresToPass({"lane_change", "brake_drift", "held_drift", "doughnut", "j_turn"});
}

TEST_F(Handling, APileUpComesOutTheSameWhereverItsCarsLieInMemory) {
    // Declared outside crash, so the blocks from the first pile-up still take up memory during the
    // second. Their sizes grow from 0 by 777 bytes a car, which shifts where later objects are
    // allocated.
    std::vector<std::vector<char>> ballast;
    const auto crash = [&] {
        std::vector<Ref<CarPhysics>> cars;
        for (int i = 0; i < 5; ++i) {
            // Five headings 72 degrees apart, with the cars 15 from the middle and facing inwards.
            // The growing sideways offset keeps the crash from being symmetrical.
            const Quat around = FromEuler(0, 72.f * static_cast<float>(i), 0);
            cars.emplace_back(ProvingGround::MakeCar(ShowCar::FactoryConfig("pika"), around * Vec3(0.3f * i, 0, -15)));
            cars.back()->SetRotation(around, true);
            cars.back()->isComputerCar = true;
            ballast.emplace_back(ballast.size() * 777);
        }
        for (const auto& car : cars) ground.WaitFor(*car);
        for (const auto& car : cars) car->GetRigidbody()->SetVelocity(car->GetNode().Forward() * 25.f);
        Physics::Step(150);

        std::vector<Vec3> places;
        for (const auto& car : cars) places.push_back(car->GetRigidbody()->Position());
        for (const auto& car : cars) car->GetNode().DestroyNow();
        return places;
    };
    const std::vector<Vec3> first = crash();
    EXPECT_LT(Length(first[0]), 25) << "they have met";
    // Compared with == and no tolerance, since an order that depended on addresses could show as a
    // tiny difference.
    EXPECT_EQ(crash(), first);
}

}  // namespace
}  // namespace vantrel
