/*
 * Drives a bare vehicle on a flat plain and checks its solver arithmetic, wheel contacts, slip
 * limits and the effect of its settings. The fixture builds the car from scene text, and Drive
 * sets the inputs and steps physics directly, without running frames. A run puts the car in place,
 * lets it settle with empty inputs and only then measures. TouchLog notes contacts in the order
 * they come, so a test can check who touched what and how often.
 */
#include "engine/content/Assets.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "kit/vehicle/Vehicle.h"
#include "kit/vehicle/dynamics/Chassis.h"
#include "kit/vehicle/dynamics/LanesBody.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

/// Writes down what a node touches and enters.
class TouchLog : public Component {
public:
    std::vector<std::string> lines;

private:
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.otherCollider->GetNode().Name());
    }
    void OnTriggerEnter(Collider& other) override { lines.push_back("in " + other.GetNode().Name()); }
};

// The scene texts below name this component, which needs it registered.
REGISTER_TYPE(TouchLog);

/// A bare vehicle, with no game above it to re-tune its settings, on a plain of asphalt.
class VehicleTest : public EngineTest {
protected:
    // The plain's box is 1 m thick and centred at -0.5, so the ground is at height 0. The
    // underside of Body is at 0.75 - 0.3 = 0.45 m, well above the low boxes that a test puts in
    // its way. Wheels are listed front left, front right, rear left, rear right, the order in
    // which tests index them.
    VehicleTest() {
        LoadScene(R"(
nodes:
  - {name: Plain, position: [0, -0.5, 0], BoxCollider: {size: [3000, 1, 3000], material: surfaces/Asphalt.yaml}}
  - name: Car
    RigidBody: {mass: 1300}
    TouchLog: {}
    Vehicle:
      wheels: [Strut FL, Strut FR, Strut RL, Strut RR]
      centerOfMass: Centre of mass
      groundLayers: [Default]
      settings: {driveForce: 2500, topSpeed: 50, maxSteerAngle: 35}
    children:
      - {name: Centre of mass, position: [0, 0.45, 0]}
      - {name: Body, position: [0, 0.75, 0], BoxCollider: {size: [1.7, 0.6, 4.2]}}
      - name: Struts
        layer: CarWheel
        children:
          - {name: Strut FL, position: [-0.77, 0.32, 1.3], SprungWheel: {isSteered: true}}
          - {name: Strut FR, position: [0.77, 0.32, 1.3], SprungWheel: {isSteered: true}}
          - {name: Strut RL, position: [-0.77, 0.32, -1.3], SprungWheel: {isDriven: true}}
          - {name: Strut RR, position: [0.77, 0.32, -1.3], SprungWheel: {isDriven: true}})");
        car = Scenes::FindNode("Car");
        vehicle = car->Get<Vehicle>();
        body = car->Get<RigidBody>();
    }

    // The time is rounded to whole physics steps. The inputs stay set after the call, so each call
    // passes the full set it wants, and an empty one lets go of everything.
    void Drive(const VehicleInputs& inputs, float seconds) {
        vehicle->inputs = inputs;
        Physics::Step(RoundToInt(seconds / Time::PHYSICS_STEP));
    }

    float Kmh() const { return Length(body->Velocity()) * 3.6f; }

    /// Degrees from the direction of travel to the nose.
    float SlideAngle() const {
        const Vec3 travel = Flatten(body->Velocity());
        // Near standstill the direction of travel is mostly noise, so the car counts as not
        // sliding.
        if (Length(travel) < 0.5f) return 0;
        return SignedAngle(Normalize(travel), Flatten(body->Rotation() * FORWARD), UP);
    }

    Ref<Node> car;
    Ref<Vehicle> vehicle;
    Ref<RigidBody> body;
};

TEST(VehicleLanes, PushAChassisToTheSameBitsAsItsVectorsDo) {
    // The solvers work in lanes, and a car must drive the same either way, however the numbers round.
    uint32_t seed = 12345;
    const auto next = [&] {
        // Unsigned arithmetic wraps, so the sequence is the same in each run and a failing round
        // can be repeated.
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and give -0.5 up to just under 0.5. The scale runs
        // from 2^-4 to 2^8, so large and small numbers meet and rounding matters.
        return std::ldexp(static_cast<float>(seed >> 8) / (1 << 24) - 0.5f, static_cast<int>(seed % 13) - 4);
    };
    // The order in which the three arguments are evaluated is left to the compiler. This does no
    // harm, as both sides receive the same finished vector.
    const auto vector = [&] { return Vec3(next(), next(), next()); };
    const auto same = [](Vec3 a, Vec3 b) {
        for (int axis = 0; axis < 3; ++axis) {
            // Comparing bits tells 0 from -0, which == would take as equal.
            if (std::bit_cast<uint32_t>(a[axis]) != std::bit_cast<uint32_t>(b[axis])) return false;
        }
        return true;
    };
    for (int round = 0; round < 200; ++round) {
        Chassis chassis;
        chassis.velocity = vector();
        chassis.spin = vector();
        chassis.inverseMass = vector();
        chassis.inverseInertia = Mat3(vector(), vector(), vector());
        LanesBody body{ToLanes(chassis.velocity), ToLanes(chassis.spin), ToLanes(chassis.inverseMass),
                       LanesMatrix(chassis.inverseInertia)};
        // Each push works on the result of the last, so both forms must keep agreeing on state
        // that has already been rounded several times.
        for (int push = 0; push < 8; ++push) {
            const Vec3 arm = vector(), impulse = vector();
            // Checked before the push, so that a mismatch here points at reading the velocity and
            // not at changing it.
            ASSERT_TRUE(same(FromLanes(body.VelocityAt(ToLanes(arm))), chassis.VelocityAt(arm))) << round;
            ASSERT_EQ(std::bit_cast<uint32_t>(Dot(ToLanes(arm), ToLanes(impulse))),
                      std::bit_cast<uint32_t>(Dot(arm, impulse)));
            chassis.Push(arm, impulse);
            body.Push(ToLanes(arm), ToLanes(impulse));
            ASSERT_TRUE(same(FromLanes(body.velocity), chassis.velocity)) << round;
            ASSERT_TRUE(same(FromLanes(body.spin), chassis.spin)) << round;
        }
    }
}

TEST_F(VehicleTest, ItsWheelsEnterTriggersButCollideWithNothing) {
    // The kerb stands where only the left wheels pass, on a layer that wheels meet, and is too low for the body.
    LoadScene(R"(
nodes:
  - {name: Kerb, layer: Water, position: [-0.77, 0.05, 12], BoxCollider: {size: [0.5, 0.1, 0.5]}, TouchLog: {}}
  - {name: Puddle, layer: Water, position: [0, 0.05, 20], BoxCollider: {size: [4, 0.1, 1], isTrigger: true},
     TouchLog: {}})");
    // The car settles on its springs before it is sent off at 15 m/s, enough to pass both boxes
    // within the two seconds.
    Drive({}, 1);
    body->SetVelocity({0, 0, 15});
    Drive({}, 2);

    // Guards the next checks: a car that stopped short of the kerb would leave its log empty too.
    EXPECT_GT(body->Position().z, 25);
    EXPECT_THAT(Scenes::FindNode("Kerb")->Get<TouchLog>()->lines, ElementsAre());
    // The front wheels arrive first, and each wheel enters exactly once. Body passes above the 0.1
    // m high box and leaves no line.
    EXPECT_THAT(Scenes::FindNode("Puddle")->Get<TouchLog>()->lines,
                ElementsAre("in Strut FL", "in Strut FR", "in Strut RL", "in Strut RR"));
    // Searching backwards from position 0 matches only at the start of the line, so trigger lines
    // are allowed here.
    for (const std::string& line : car->Get<TouchLog>()->lines) EXPECT_EQ(line.rfind("hit", 0), std::string::npos);
}

TEST_F(VehicleTest, SlipStaysWithinItsLimitsAndSpinsTheWheel) {
    // References, not copies, so they show the current state after each step.
    const WheelState &front = vehicle->wheels[Vehicle::FrontLeft]->State(),
                     &rear = vehicle->wheels[Vehicle::RearLeft]->State();
    const float radius = vehicle->wheels[Vehicle::RearLeft]->Radius();
    // Both aids would hold slip back, and it could then never reach the limits under test.
    vehicle->settings.hasTractionControl = vehicle->settings.hasBrakeAssist = false;
    for (const float limit : {4.f, 10.f}) {
        SCOPED_TRACE(limit);
        vehicle->settings.maxDriveSlip = limit;
        // Different limits for driving and braking show that each is applied to its own direction:
        // 4 and 1, then 10 and 2.5.
        vehicle->settings.maxBrakeSlip = limit / 4;
        car->SetPose({0, 0.05f, 0}, {});
        body->SetVelocity({});
        Drive({}, 1);

        // A burnout: the driven wheels spin on the spot as fast as the limit lets them.
        Drive({.throttle = 1, .brake = 1}, 2);
        EXPECT_LT(Kmh(), 2);
        EXPECT_NEAR(rear.forwardSlip, limit, 0.01f * limit);
        // With the car standing still, slip is simply the speed of the tyre's surface, angular
        // velocity times radius. The brake meanwhile keeps the undriven front wheels from turning.
        EXPECT_NEAR(rear.angularVelocity * radius, rear.forwardSlip, 0.3f);
        EXPECT_NEAR(front.angularVelocity, 0, 0.5f);

        float most = 0, least = 0;
        // Stepping one at a time catches peaks in between, which a single long Drive would hide.
        for (int step = 0; step < 100; ++step) {
            Drive({.throttle = 1}, Time::PHYSICS_STEP);
            most = std::max(most, rear.forwardSlip);
        }
        // The car is set to 25 m/s along its own nose, so the braking starts without sideways
        // slide.
        body->SetVelocity(body->Rotation() * FORWARD * 25.f);
        for (int step = 0; step < 50; ++step) {
            Drive({.brake = 1}, Time::PHYSICS_STEP);
            least = std::min(least, rear.forwardSlip);
        }
        // Slip has to come near the limit as well as stay inside it, or a wheel that hardly slips
        // would pass. With a limit of 4, the driving peak must lie between 1.2 and 4, and the
        // braking peak between -0.3 and -1.
        EXPECT_GT(most, 0.3f * limit);
        EXPECT_LE(most, limit + 0.001f);
        EXPECT_LT(least, -0.3f * limit / 4);
        EXPECT_GE(least, -limit / 4 - 0.001f);
    }
}

// Each case runs the same manoeuvre with a low and a high value of one setting and compares the
// two figures. They must differ in the stated direction and by more than a twentieth of the larger
// one.
TEST_F(VehicleTest, EachSettingHasItsEffect) {
    enum class Measure { TopKmh, StoppingMetres, CoastingMetres, SlideDegrees, RollDegrees, LateralG, SoftKmh };
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so the table needs no
        // std::function.
        void (*set)(VehicleSettings& settings, float value);
        float low, high;
        Measure measure;
        // Whether the figure grows when the setting goes from low to high. More drag, for example,
        // lowers the top speed, so it is false there.
        bool rises;
    } cases[] = {
        {"topSpeed", [](VehicleSettings& s, float v) { s.topSpeed = v; }, 20, 40, Measure::TopKmh, true},
        {"driveForce", [](VehicleSettings& s, float v) { s.driveForce = v; }, 1000, 2500, Measure::TopKmh, true},
        {"aeroDrag", [](VehicleSettings& s, float v) { s.aeroDrag = v; }, 0.5f, 6, Measure::TopKmh, false},
        {"brakeForce", [](VehicleSettings& s, float v) { s.brakeForce = v; }, 1500, 6000, Measure::StoppingMetres,
         false},
        {"rollingResistance", [](VehicleSettings& s, float v) { s.rollingResistance = v; }, 0.01f, 0.2f,
         Measure::CoastingMetres, false},
        {"handlingBias", [](VehicleSettings& s, float v) { s.handlingBias = v; }, 0.1f, 0.9f, Measure::SlideDegrees,
         true},
        {"centerOfMassPosition", [](VehicleSettings& s, float v) { s.centerOfMassPosition = v; }, 0.3f, 0.7f,
         Measure::SlideDegrees, true},
        {"antiRoll", [](VehicleSettings& s, float v) { s.antiRoll = v; }, 0, 1, Measure::RollDegrees, false},
        {"tireFriction", [](VehicleSettings& s, float v) { s.tireFriction = v; }, 0.8f, 2, Measure::LateralG, true},
        {"offRoadCapability", [](VehicleSettings& s, float v) { s.offRoadCapability = v; }, 0, 1, Measure::SoftKmh,
         true},
    };
    // A copy, put back before each run, so that only the setting under test differs from the
    // fixture's values.
    const VehicleSettings standard = vehicle->settings;
    Node& plain = *Scenes::FindNode("Plain");
    for (const auto& c : cases) {
        std::array<float, 2> figures{};
        for (const int end : {0, 1}) {
            vehicle->settings = standard;
            c.set(vehicle->settings, end ? c.high : c.low);
            // Chosen anew in each run, so the grass of one case does not carry over into the next.
            plain.Get<BoxCollider>()->material = Assets::Require<SurfaceMaterial>(
                c.measure == Measure::SoftKmh ? "surfaces/Grass.yaml" : "surfaces/Asphalt.yaml");
            // Position, speed and spin are reset together, then a second at rest lets the
            // suspension settle, so both runs start alike.
            car->SetPose({0, 0.05f, 0}, {});
            body->SetVelocity({});
            body->SetAngularVelocity({});
            Drive({}, 1);

            float& figure = figures[end];
            switch (c.measure) {
                case Measure::TopKmh:
                case Measure::SoftKmh:
                    Drive({.throttle = 1}, 40);
                    figure = Kmh();
                    // Checked on both runs, with 1 km/h to spare: a topSpeed of 20 m/s allows 72 +
                    // 1 km/h.
                    EXPECT_LE(figure, vehicle->settings.topSpeed * 3.6f + 1) << c.name;
                    break;
                case Measure::StoppingMetres:
                case Measure::CoastingMetres: {
                    body->SetVelocity({0, 0, 20});
                    const float from = body->Position().z;
                    // Distance covered in a fixed 8 s, so a coasting car need not come to rest to
                    // be compared.
                    Drive({.brake = c.measure == Measure::StoppingMetres ? 1.f : 0.f}, 8);
                    figure = body->Position().z - from;
                    break;
                }
                case Measure::SlideDegrees:
                case Measure::RollDegrees:
                case Measure::LateralG:
                    Drive({.throttle = 1}, 6);
                    // The car has 6 s to gather speed in a straight line, then turns at full lock
                    // with part throttle. The figure is taken at the end of the turn.
                    Drive({.steering = 1, .throttle = 0.6f}, 2.5f);
                    // Absolute values, since only the size matters. Roll comes from how far the
                    // car's right axis points up or down. Lateral acceleration is yaw rate times
                    // speed: 0.5 rad/s at 20 m/s is 10 m/s², about 1 g.
                    figure = c.measure == Measure::SlideDegrees ? std::abs(SlideAngle())
                             : c.measure == Measure::RollDegrees
                                 ? std::abs(std::asin((body->Rotation() * RIGHT).y) * RAD_TO_DEG)
                                 : std::abs(body->AngularVelocity().y) * Length(body->Velocity()) / Physics::GRAVITY;
                    break;
            }
            // Comparisons with NaN are false, so without this a broken run could pass as a figure
            // that does not rise.
            ASSERT_TRUE(std::isfinite(figure)) << c.name;
        }
        EXPECT_EQ(figures[1] > figures[0], c.rises)
            << c.name << ": " << figures[0] << " at " << c.low << ", " << figures[1] << " at " << c.high;
        // The margin is relative because the units differ: 100 against 104 fails, as 4 is less
        // than 5.2.
        EXPECT_GT(std::abs(figures[1] - figures[0]), 0.05f * std::max(std::abs(figures[0]), std::abs(figures[1])))
            << c.name;
    }
}

}  // namespace
}  // namespace vantrel
