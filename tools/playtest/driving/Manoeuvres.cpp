#include "tools/playtest/driving/Manoeuvres.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/terrain/HeightField.h"
#include "kit/vehicle/Vehicle.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

constexpr Key GAS = Key::Up, BRAKE = Key::Down, TO_LEFT = Key::Left, TO_RIGHT = Key::Right, HANDBRAKE = Key::Space;
/// Seconds between something happening and a player's finger answering it.
constexpr float REACTION_TIME = 0.2f;

/// The largest magnitude that a reading reaches, for use as the watcher of a drive.
struct Peak {
    std::function<float()> read;
    float value = 0;

    void operator()() { value = std::max(value, std::abs(read())); }
};

Peak PeakSlide(const ProvingGround& ground) {
    return {[&ground] { return ground.SlideAngle(); }};
}

float Uprightness(const ProvingGround& ground) {
    return (ground.Body().Rotation() * UP).y;
}

Figures Standing(ProvingGround& ground) {
    const float restingHeight = ground.Position().y;
    ground.Place({0, 0.3f, 0});
    Physics::Step(50);
    const Vec3 settled = ground.Position();
    ground.Drive({}, 0.5f);
    Peak speed{[&] { return Length(ground.Body().Velocity()); }};
    ground.Drive({}, 5, std::ref(speed));
    return {{"ride_height_mm", restingHeight * 1000, -30, 30},
            {"unsettled_mm", std::abs(settled.y - restingHeight) * 1000, 0, 1},
            {"creep_mm", Distance(ground.Position(), settled) * 1000, 0, 1},
            {"jitter_mm_s", speed.value * 1000, 0, 3}};
}

Figures Slope(ProvingGround& ground) {
    const Quat tilt = FromEuler(-15, 0, 0);
    ground.AddObstacle({0, 20, 0}, tilt).Add<BoxCollider>().SetSize({60, 0.02f, 60});
    float creep = 0;
    for (const float yaw : {0.f, 90.f, 150.f}) {
        ground.Place({0, 20.05f, 0}, tilt * FromEuler(0, yaw, 0));
        ground.Drive({HANDBRAKE}, 2);
        const Vec3 start = ground.Position();
        ground.Drive({HANDBRAKE}, 4);
        creep = std::max(creep, Distance(ground.Position(), start));
    }
    ground.Place({0, 20.05f, 0}, tilt);
    ground.Drive({}, 1);
    ground.Drive({GAS}, 3);
    return {{"creep_mm", creep * 1000, 0, 2}, {"hill_start_kmh", ground.GetVehicle().Speed() * 3.6f, 5, 150}};
}

Figures Sprint(ProvingGround& ground) {
    const float to100 = ground.DriveUntil({GAS}, [&] { return ground.Kmh() >= 100; }, 30);
    ground.Drive({GAS}, 50);
    const float topSpeed = ground.Kmh(), stray = ground.Position().x;

    ground.DriveUntil({BRAKE}, [&] { return ground.Kmh() <= 100; }, 20);
    const Vec3 from100 = ground.Position();
    ground.DriveUntil({BRAKE}, [&] { return ground.Kmh() <= 3; }, 20);
    return {{"to_100_s", to100, 1.8f, 11},
            {"top_kmh", topSpeed, 160, ground.GetVehicle().settings.topSpeed * 3.6f + 1},
            {"stray_m", std::abs(stray), 0, 1},
            {"stop_from_100_m", Distance(ground.Position(), from100), 14, 45},
            {"stop_swerve_deg", std::abs(ground.Heading()), 0, 0.5f}};
}

Figures LaneChange(ProvingGround& ground) {
    ground.Reach(150);
    Peak slide = PeakSlide(ground);
    ground.Drive({GAS, TO_LEFT}, 0.6f, std::ref(slide));
    ground.Drive({GAS, TO_RIGHT}, 0.65f, std::ref(slide));
    ground.Drive({GAS}, 0.8f, std::ref(slide));
    const float heading = ground.Heading(), shift = -ground.Position().x;
    ground.Drive({GAS}, 1);
    const float wobble = std::abs(ground.Heading() - heading);

    // Sawing at the keys, then lifting off in the middle of a bend.
    for (int swing = 0; swing < 8; ++swing) ground.Drive({GAS, swing % 2 ? TO_LEFT : TO_RIGHT}, 0.7f, std::ref(slide));
    ground.Drive({TO_LEFT}, 2, std::ref(slide));
    return {{"shift_m", shift, 2.5f, 12}, {"slide_deg", slide.value, 0, 8}, {"wobble_deg", wobble, 0, 0.3f}};
}

Figures Cornering(ProvingGround& ground) {
    const auto lateralG = [&] { return ground.Body().AngularVelocity().y * ground.Kmh() / 3.6f / Physics::GRAVITY; };
    ground.Reach(100);
    const float response = ground.DriveUntil({TO_RIGHT}, [&] { return lateralG() > 0.8f; }, 2);
    ground.Drive({TO_RIGHT}, 1.5f);
    const float coasting = lateralG(), roll = std::asin((ground.Body().Rotation() * RIGHT).y) * RAD_TO_DEG;
    Peak slide = PeakSlide(ground);
    ground.Drive({GAS, TO_RIGHT}, 2, std::ref(slide));
    return {{"response_s", response, 0, 0.35f},
            {"coasting_g", coasting, 1, 2.8f},
            {"driven_g", lateralG(), 0.9f, 2.8f},
            {"roll_deg", roll, 0.8f, 5},
            {"slide_deg", slide.value, 0, 8}};
}

/// Throws the car into a bend to the right, and returns the seconds until it slides.
float StartSlide(ProvingGround& ground, Key pedal, float kmh) {
    ground.Reach(kmh);
    const float entry = ground.DriveUntil({pedal, TO_RIGHT}, [&] { return ground.SlideAngle() > 12; }, 2);
    ground.Drive({pedal, TO_RIGHT}, REACTION_TIME / 2);
    ground.Drive({GAS, TO_RIGHT}, 0.6f);
    return entry;
}

/// Holds the slide by tapping the key, as a player with ordinary reactions would, and then catches it.
Figures Drift(ProvingGround& ground, Key pedal) {
    const float entry = StartSlide(ground, pedal, 100);
    float least = 180, most = 0;
    const auto watch = [&] {
        least = std::min(least, ground.SlideAngle());
        most = std::max(most, ground.SlideAngle());
    };
    for (int beat = 0; beat < 25; ++beat) {
        const bool isTurning = ground.SlideAngle() < 30;
        ground.Drive(isTurning ? ProvingGround::Keys{GAS, TO_RIGHT} : ProvingGround::Keys{GAS}, REACTION_TIME, watch);
    }
    const float kmh = ground.Kmh();

    const float catching = ground.DriveUntil({GAS, TO_LEFT}, [&] { return ground.SlideAngle() < 6; }, 3);
    Peak overshoot{[&] { return std::min(ground.SlideAngle(), 0.f); }};
    ground.Drive({GAS, TO_LEFT}, REACTION_TIME, std::ref(overshoot));
    ground.Drive({GAS}, 1.2f, std::ref(overshoot));
    return {{"entry_s", entry, 0.15f, 0.8f},
            {"least_deg", least, 20, 45},
            {"most_deg", most, 25, 50},
            {"kmh", kmh, 50, 170},
            {"catch_s", catching, 0.15f, 0.9f},
            {"overshoot_deg", overshoot.value, 0, 9},
            {"after_deg", std::abs(ground.SlideAngle()), 0, 1}};
}

Figures HeldDrift(ProvingGround& ground) {
    StartSlide(ground, HANDBRAKE, 90);
    ground.Drive({GAS, TO_RIGHT}, 4);
    const float angle = ground.SlideAngle(), kmh = ground.Kmh();
    const float radius = kmh / 3.6f / ground.Body().AngularVelocity().y;
    const float swing = ground.DriveUntil({GAS, TO_LEFT}, [&] { return ground.SlideAngle() < -25; }, 4);
    ground.Drive({GAS, TO_LEFT}, 1);
    const float release = ground.DriveUntil({GAS}, [&] { return ground.SlideAngle() > -3; }, 5);
    return {{"angle_deg", angle, 33, 52},
            {"kmh", kmh, 45, 140},
            {"radius_m", radius, 12, 90},
            {"swing_over_s", swing, 0.7f, 2},
            {"straighten_s", release, 0.8f, 2.2f}};
}

/// A dab of the brake in a fast bend must not throw the car, and a slide must end by itself when the driver lets go.
Figures FastBend(ProvingGround& ground) {
    ground.Reach(185);
    Peak dab = PeakSlide(ground);
    ground.Drive({BRAKE, TO_RIGHT}, 0.25f, std::ref(dab));
    ground.Drive({GAS, TO_RIGHT}, 1.5f, std::ref(dab));

    Peak slide = PeakSlide(ground);
    ground.Drive({BRAKE, TO_RIGHT}, 1.3f, std::ref(slide));
    const float recovery = ground.DriveUntil({}, [&] { return std::abs(ground.SlideAngle()) < 2; }, 4);
    return {{"dab_deg", dab.value, 0, 10}, {"slide_deg", slide.value, 12, 30}, {"recovery_s", recovery, 0.3f, 1.5f}};
}

/// A car is at its loosest when it sets off, but it must still be able to turn out of a side street.
Figures PullingOut(ProvingGround& ground) {
    Peak slide = PeakSlide(ground);
    ground.DriveUntil({GAS, TO_RIGHT}, [&] { return slide(), ground.Heading() > 70; }, 5);
    const float width = ground.Position().z;
    ground.Drive({GAS}, 2.5f, std::ref(slide));
    return {{"heading_deg", ground.Heading(), 70, 110}, {"width_m", width, 2, 10}, {"slide_deg", slide.value, 0, 42}};
}

Figures Doughnut(ProvingGround& ground) {
    ground.Drive({GAS, TO_RIGHT}, 3);
    const float heading = ground.Heading();
    Bounds circle;
    ground.Drive({GAS, TO_RIGHT}, 6, [&] { circle.Include(ground.Position()); });
    const float turns = (ground.Heading() - heading) / 360, slip = ground.TireSlip();
    ground.Drive({GAS}, 3);
    return {{"turns", turns, 1.3f, 2.6f},
            {"across_m", std::max(circle.Size().x, circle.Size().z), 2, 14},
            {"slip_m_s", slip, 8, 60},
            {"after_deg", std::abs(ground.SlideAngle()), 0, 2}};
}

Figures Burnout(ProvingGround& ground) {
    ground.Drive({GAS, BRAKE}, 0.7f);
    float seconds = 0;
    ground.Drive({GAS, BRAKE}, 4, [&] { seconds += ground.TireSlip() > 10 ? Time::Delta() : 0; });
    const float creep = Length(Flatten(ground.Position()));
    ground.Drive({GAS}, 2);
    return {{"spinning_s", seconds, 3, 4.1f}, {"creep_m", creep, 0, 3}, {"away_kmh", ground.Kmh(), 15, 120}};
}

Figures JTurn(ProvingGround& ground) {
    ground.DriveUntil({BRAKE}, [&] { return ground.Kmh() > 40; }, 10);
    ground.Drive({BRAKE, TO_RIGHT}, 0.15f);
    const float turning = ground.DriveUntil({GAS, TO_RIGHT}, [&] { return ground.Heading() < -125; }, 3);
    ground.Drive({GAS}, 1.5f);
    return {{"turn_s", turning, 0.4f, 1.3f},
            {"heading_deg", -ground.Heading(), 150, 230},
            {"away_kmh", ground.GetVehicle().Speed() * 3.6f, 20, 130}};
}

Figures HandbrakeTurn(ProvingGround& ground) {
    ground.Reach(70);
    ground.DriveUntil({HANDBRAKE, TO_RIGHT}, [&] { return ground.Heading() > 10; }, 1);
    const float turning = ground.DriveUntil({HANDBRAKE, TO_RIGHT}, [&] { return ground.Heading() > 150; }, 3);
    ground.Drive({HANDBRAKE, TO_RIGHT}, 1);
    return {{"turn_s", turning, 0.5f, 1}, {"heading_deg", ground.Heading(), 160, 215}};
}

Figures Jump(ProvingGround& ground) {
    ground.Reach(112);
    const Quat incline = FromEuler(-12, 0, 0);
    BoxCollider& ramp = ground.AddObstacle(Flatten(ground.Position()) + FORWARD * 10.f, incline).Add<BoxCollider>();
    ramp.SetCenter({0, -0.5f, 4});
    ramp.SetSize({8, 1, 10});

    const Vehicle& vehicle = ground.GetVehicle();
    ground.DriveUntil({GAS}, [&] { return vehicle.GroundedWheelCount() == 0 && ground.Position().y > 1.7f; }, 3);
    const Vec3 takeOff = ground.Position();
    const float takeOffKmh = Length(ground.Body().Velocity()) * 3.6f;
    ground.DriveUntil({GAS}, [&] { return vehicle.GroundedWheelCount() > 0; }, 5);
    const float distance = ground.Position().z - takeOff.z, landingKmh = ground.Kmh();
    ground.Drive({GAS}, 0.25f);
    Peak bounce{[&] { return std::max(ground.Position().y, 0.f); }};
    ground.Drive({GAS}, 1.25f, std::ref(bounce));
    return {{"take_off_kmh", takeOffKmh, 105, 150},
            {"distance_m", distance, 40, 75},
            {"bounce_m", bounce.value, 0, 0.15f},
            {"speed_kept", ground.Kmh() / landingKmh, 0.95f, 2},
            {"swerve_deg", std::abs(ground.Heading()), 0, 3}};
}

/// Along a terrain, and slantwise on to and off a road of many pieces that lies 3 cm above it.
Figures Seams(ProvingGround& ground) {
    auto field = std::make_shared<HeightField>();
    field->size = {1000, 2, 1000};
    field->heights = Grid<float>(251, 0.5f);
    ground.AddObstacle({-500, 0, -20}).Add<TerrainCollider>().SetField(field);
    ground.Place({0, 1.05f, 0});
    ground.Reach(100);

    const std::shared_ptr<Mesh> plane = Mesh::Load("shapes/Plane");
    const Quat slant = FromEuler(0, 6, 0);
    for (int piece = -20; piece < 20; ++piece) {
        const Vec3 place =
            Vec3(0, 1.03f, ground.Position().z + 70) + slant * FORWARD * (3.f * static_cast<float>(piece));
        Node& road = ground.AddObstacle(place, slant);
        road.SetLocalScale({8, 1, 3});
        road.Add<MeshCollider>().SetMesh(plane);
    }
    Peak kick{[&] { return ground.Body().Velocity().y; }};
    ground.Drive({GAS}, 5, std::ref(kick));
    return {{"kick_m_s", kick.value, 0, 0.35f}, {"swerve_deg", std::abs(ground.Heading()), 0, 0.5f}};
}

Figures SoftGround(ProvingGround& ground) {
    const auto measure = [&](const std::string& surface) {
        ground.Reset();
        ground.SetSurface(surface);
        ground.Drive({GAS}, 10);
        const float kmh = ground.Kmh();
        ground.DriveUntil({BRAKE}, [&] { return ground.Kmh() < 80; }, 10);
        ground.Drive({TO_RIGHT}, 1.2f);
        return Vec2(kmh, ground.Body().AngularVelocity().y * ground.Kmh());
    };
    const Vec2 hard = measure("Asphalt");
    const Vec2 share = measure("Grass") / hard;
    return {{"speed_share", share.x, 0.55f, 0.95f}, {"grip_share", share.y, 0.55f, 0.85f}};
}

Figures Crashes(ProvingGround& ground) {
    float beyondWall = -100, lowest = 0;
    for (const float yaw : {0.f, 35.f, 90.f}) {
        ground.Reset();
        Node& wall = ground.AddObstacle({0, 0, 30});
        wall.SetLocalScale({600, 300, 1});
        wall.Add<MeshCollider>().SetMesh(Mesh::Load("shapes/Quad"));
        ground.Place({0, 0, 0}, FromEuler(0, yaw, 0));
        ground.Body().SetVelocity(FORWARD * (400 / 3.6f));
        ground.Drive({}, 1.5f, [&] { beyondWall = std::max(beyondWall, ground.Body().WorldCenterOfMass().z - 30); });
    }
    for (const Vec3 attitude : {Vec3(), Vec3(80, 0, 0), Vec3(10, 0, 170)}) {
        ground.Place({0, 100, 0}, FromEuler(attitude));
        ground.Drive({}, 6.5f, [&] { lowest = std::min(lowest, ground.Body().WorldCenterOfMass().y); });
    }
    return {{"beyond_wall_m", beyondWall, -3, -0.3f}, {"below_ground_m", -lowest, 0, 0}};
}

/// A glancing blow against a long rail costs a little speed and leaves the car running along it.
Figures Graze(ProvingGround& ground) {
    ground.Reach(120);
    const Quat slant = FromEuler(0, -12, 0);
    for (int piece = 0; piece < 40; ++piece) {
        const Vec3 place = ground.Position() + Vec3(4, 0.5f, 0) + slant * FORWARD * (4.f * static_cast<float>(piece));
        ground.AddObstacle(place, slant).Add<BoxCollider>().SetSize({0.2f, 1, 4});
    }
    ground.Drive({GAS}, 2);
    return {{"kmh", ground.Kmh(), 95, 220},
            {"off_rail_deg", std::abs(ground.Heading() + 12), 0, 8},
            {"uprightness", Uprightness(ground), 0.99f, 1}};
}

/// A town street that ends at another, as the stages lay their junctions: both 10 m wide, with the kerb of each
/// corner curving away from the edges 9 m before they would meet. The street that ends runs along z, and the other
/// along x, with its far side straight.
struct Junction {
    static constexpr float HALF_WIDTH = 5, ROUNDING = 9, LANE = HALF_WIDTH / 2;
    static constexpr int CURVE_STEPS = 24;

    Vec2 middle;

    /// Metres from the place to the nearest kerb, negative beyond it.
    float Clearance(Vec2 place) const {
        const Vec2 offset = place - middle;
        const float farSide = HALF_WIDTH - offset.y;
        if (offset.y > 0) return farSide;
        // In the corner nearest the place, measured from where its edges would meet, into the pavement.
        const Vec2 into = glm::abs(offset) - HALF_WIDTH;
        float distance = std::min({farSide, Length(into - Vec2(0, std::max(into.y, ROUNDING))),
                                   Length(into - Vec2(std::max(into.x, ROUNDING), 0))});
        const auto curve = [](float t) { return ROUNDING * Vec2(Square(t), Square(1 - t)); };
        for (int i = 0; i < CURVE_STEPS; ++i) {
            const Vec2 from = curve(static_cast<float>(i) / CURVE_STEPS), to = curve((i + 1.f) / CURVE_STEPS);
            const float along = Saturate(glm::dot(into - from, to - from) / glm::dot(to - from, to - from));
            distance = std::min(distance, Length(into - Mix(from, to, along)));
        }
        const bool isOnRoad =
            into.x <= 0 || into.y <= 0 || std::sqrt(into.x / ROUNDING) + std::sqrt(into.y / ROUNDING) < 1;
        return isOnRoad ? distance : -distance;
    }

    /// The least clearance of the tyres' outer walls.
    float Clearance(const Vehicle& vehicle) const {
        constexpr float TYRE_HALF_WIDTH = 0.1f;
        const Vec3 across = vehicle.GetNode().Right() * TYRE_HALF_WIDTH;
        float least = std::numeric_limits<float>::max();
        for (const Ref<SprungWheel>& wheel : vehicle.wheels) {
            const Vec3 centre = wheel->GetNode().Position();
            least = std::min({least, Clearance(GroundPlane(centre + across)), Clearance(GroundPlane(centre - across))});
        }
        return least;
    }
};

/// Follows the right-hand lane of the first street at `kmh`, by the keys as a player does, and `turnIn` metres short
/// of the second street follows the lane of that one instead, to the right or the left. Returns the least clearance
/// of the tyres from the kerbs.
float TakeJunction(ProvingGround& ground, const Junction& junction, float side, float turnIn, float kmh) {
    constexpr float LOOK_AHEAD = 7, DEAD_BAND = 2, RUN_UP = 2;
    const float kerbToTurnIn = junction.middle.y - Junction::HALF_WIDTH - turnIn;
    ground.Place(Vec3(Junction::LANE, 0.05f, kerbToTurnIn - kmh / 3.6f * RUN_UP));
    ground.Body().SetVelocity(FORWARD * (kmh / 3.6f));

    bool isTurning = false;
    float least = std::numeric_limits<float>::max();
    const auto keysFor = [&] {
        const Vec2 place = GroundPlane(ground.Position());
        isTurning |= place.y >= kerbToTurnIn;
        // A point ahead on the middle of the lane that is being followed.
        const Vec2 aim = isTurning ? Vec2(place.x + side * LOOK_AHEAD, junction.middle.y - side * Junction::LANE)
                                   : Vec2(Junction::LANE, place.y + LOOK_AHEAD);
        const float error =
            AngleDifference(ground.Heading(), std::atan2(aim.x - place.x, aim.y - place.y) * RAD_TO_DEG);
        ProvingGround::Keys keys;
        if (ground.Kmh() < kmh) keys.insert(GAS);
        if (std::abs(error) > DEAD_BAND) keys.insert(error > 0 ? TO_RIGHT : TO_LEFT);
        return keys;
    };
    for (const double start = Time::Precise(); Time::Precise() - start < RUN_UP + 4;) {
        ground.DriveFrame(keysFor());
        least = std::min(least, junction.Clearance(ground.GetVehicle()));
    }
    return least;
}

/// How much room a player has in choosing where to turn in, in metres short of the street turned into: the latest
/// point from which the car goes round without a tyre touching a kerb, and the length of road over which it does.
Figures TurnAtJunction(ProvingGround& ground, bool isTouch) {
    constexpr float KMH = 45, STEP = 1, LATEST = -2, EARLIEST = 16;
    const Junction junction{{0, 70}};
    Figures figures;
    for (const float side : {1.f, -1.f}) {
        ground.Reset();
        if (isTouch) ground.SteerByTouch();
        float window = 0, latest = 100;
        for (float turnIn = LATEST; turnIn <= EARLIEST; turnIn += STEP) {
            if (TakeJunction(ground, junction, side, turnIn, KMH) <= 0) continue;
            window += STEP;
            latest = std::min(latest, turnIn);
        }
        const std::string name = side > 0 ? "right" : "left";
        figures.push_back({name + "_latest_m", latest, LATEST, 7});
        figures.push_back({name + "_window_m", window, 4, 100});
    }
    return figures;
}

/// A slab whose top runs from `from` to `to` across the road, which runs along z.
void AddSlope(ProvingGround& ground, Vec2 from, Vec2 to) {
    const Vec2 rise = to - from;
    BoxCollider& slab =
        ground.AddObstacle(Vec3(from.x, from.y, 0), FromEuler(0, 0, std::atan2(rise.y, rise.x) * RAD_TO_DEG))
            .Add<BoxCollider>();
    slab.SetCenter({Length(rise) / 2, -0.5f, 0});
    slab.SetSize({Length(rise), 1, 600});
}

/// The edges beside a road that a player drives over at a crawl, with the road's edge at x = 0 and the road itself on
/// the left at `height`: a town's kerb and pavement, whose far side falls to a low step, or a country road's bank.
void AddRoadside(ProvingGround& ground, bool isTown, float height) {
    AddSlope(ground, {-40, height}, {0, height});
    if (!isTown) return AddSlope(ground, {0, height}, {height / std::tan(30 * DEG_TO_RAD), 0});
    const float kerb = height + 0.11f, foot = height - 0.5f;
    AddSlope(ground, {0, height}, {0.14f, kerb});
    AddSlope(ground, {0.14f, kerb}, {4.14f, kerb});
    AddSlope(ground, {4.14f, kerb}, {6.64f, foot});
    AddSlope(ground, {6.64f, foot}, {6.64f, 0.01f});
}

/// At town speeds, full lock and throttle take the car sideways over kerbs and edges, which must never roll it over.
Figures OverTheEdge(ProvingGround& ground) {
    constexpr float HEIGHT = 0.8f, TOP_KMH = 40;
    float least = 1;
    int rolled = 0;
    for (const bool isTown : {true, false}) {
        ground.Reset();
        AddRoadside(ground, isTown, HEIGHT);
        // On the road 3 m and 1 m from its edge, and in a town on the pavement.
        std::vector<Vec2> starts{{-3, HEIGHT}, {-1, HEIGHT}};
        if (isTown) starts.emplace_back(2, HEIGHT + 0.11f);
        for (const Vec2 start : starts) {
            for (const float kmh : {10.f, 15.f, 20.f, 26.f, 32.f, 39.f}) {
                for (const Key side : {TO_RIGHT, TO_LEFT}) {
                    ground.Place(Vec3(start.x, start.y + 0.05f, 0));
                    ground.Body().SetVelocity(FORWARD * (kmh / 3.6f));
                    ground.Drive({GAS}, 0.3f);
                    float upright = 1;
                    for (const double begin = Time::Precise(); Time::Precise() - begin < 4;) {
                        ground.DriveFrame(ground.Kmh() < TOP_KMH ? ProvingGround::Keys{GAS, side}
                                                                 : ProvingGround::Keys{side});
                        upright = std::min(upright, Uprightness(ground));
                    }
                    least = std::min(least, upright);
                    rolled += upright < 0.3f;
                }
            }
        }
    }
    return {{"least_upright", least, 0.5f, 1}, {"rolled", static_cast<float>(rolled), 0, 0}};
}

constexpr Manoeuvre MANOEUVRES[] = {
    {"standing", Standing},
    {"slope", Slope},
    {"sprint", Sprint},
    {"lane_change", LaneChange},
    {"cornering", Cornering},
    {"brake_drift", [](ProvingGround& ground) { return Drift(ground, BRAKE); }},
    {"handbrake_drift", [](ProvingGround& ground) { return Drift(ground, HANDBRAKE); }},
    {"held_drift", HeldDrift},
    {"fast_bend", FastBend},
    {"pulling_out", PullingOut},
    {"junction_keys", [](ProvingGround& ground) { return TurnAtJunction(ground, false); }},
    {"junction_touch", [](ProvingGround& ground) { return TurnAtJunction(ground, true); }},
    {"doughnut", Doughnut},
    {"over_the_edge", OverTheEdge},
    {"burnout", Burnout},
    {"j_turn", JTurn},
    {"handbrake_turn", HandbrakeTurn},
    {"jump", Jump},
    {"seams", Seams},
    {"soft_ground", SoftGround},
    {"graze", Graze},
    {"crashes", Crashes},
};

}  // namespace

std::span<const Manoeuvre> Manoeuvre::All() {
    return MANOEUVRES;
}

}  // namespace vantrel
