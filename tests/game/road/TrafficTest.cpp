/*
 * Checks road traffic at two levels. Some tests build a TrafficFlow from a road graph and step it
 * directly, which allows minutes of crowded driving to be measured without vehicles in the scene.
 * The others run the game with the placed traffic template and watch vehicles brake, swerve, get
 * hit, appear and vanish around a player's car. Many loops gather the worst value seen, such as
 * the closest distance or the longest wait, and compare it with a limit at the end.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarNearMiss.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/road/traffic/RoadTrafficLanes.h"
#include "kit/traffic/Traffic.h"
#include "kit/traffic/TrafficVehicle.h"
#include "kit/traffic/TrafficVehicleLights.h"
#include "tests/support/IdleMission.h"
#include "tests/support/RoadTest.h"

namespace vantrel {
namespace {

class RoadTraffic : public RoadTest {
protected:
    // The manager gets an empty configuration here because StartMission writes the mission type
    // straight into it.
    RoadTraffic() {
        LoadRoads();
        lanes = Place("templates/traffic/Traffic.yaml", {}).Get<TrafficLanes>();
        Node::Create("Data").Add<MissionDataManager>().missionConfig = std::make_shared<MissionConfig>();
    }

    // The type is written before the event so that listeners find it there. The mission itself is
    // a local and lasts only for the event and the three frames after it.
    void StartMission(MissionType type, bool allowsTraffic) {
        MissionDataManager::instance->missionConfig->missionType = type;
        IdleMission mission;
        mission.allowsTraffic = allowsTraffic;
        MissionManager::onMissionInitialized(mission);
        game.RunFrames(3);
    }

    /// By default going north along x = 1.75, from z = 32; from (-1.75, 268) it goes south.
    TrafficVehicle& SendOneVehicle(Vec3 laneStart = {1.75f, 0, 12}) {
        TrafficVehicle& vehicle = *Place("templates/traffic/Saloon.yaml", {}).Get<TrafficVehicle>();
        const std::vector<Lane>& all = lanes->Flow().Network().Lanes();
        // laneStart has to lie within 0.1 m of the first point of a lane that is no crossing, as
        // the index is worked out directly from what this search finds.
        const auto lane = std::ranges::find_if(
            all, [&](const Lane& l) { return !l.IsCrossing() && IsNear(l.points[0].position, laneStart, 0.1f); });
        // Sets off 20 m along the lane, which is why a lane that starts at z = 12 gives a vehicle
        // at z = 32.
        vehicle.SetOff(lanes->Flow(), static_cast<int>(lane - all.begin()), 20);
        lanes->Add(vehicle);
        return vehicle;
    }

    Ref<TrafficLanes> lanes;
};

TEST_F(RoadTraffic, TakesTurnsAtCrowdedJunctionsWithoutTouchingOrLockingUp) {
    const std::shared_ptr<RoadGraph> graph = Blocks();
    graph->stretches[0].numLanes = graph->stretches[1].numLanes = 4;
    // Drawing all points in to 0.4 of their distance shortens the roads, so the same number of
    // vehicles meets at junctions far more often.
    for (RoadGraph::Point& point : graph->points) point = {point.position * 0.4f, 15};
    TrafficFlow flow(RoadTrafficLanes::LayOut(*graph), 1);
    std::vector<std::shared_ptr<TrafficDriver>> drivers;
    for (int lane = 0; lane < std::ssize(flow.Network().Lanes()); ++lane) {
        // One driver for each lane that leads on to another. Crossings and lanes that end without
        // a successor start empty.
        if (!flow.Network()[lane].IsCrossing() && !flow.Network()[lane].next.empty())
            drivers.push_back(flow.Add({.lane = lane, .distance = 5}));
    }
    ASSERT_GE(drivers.size(), 18);

    float closest = 100, longestWait = 0;
    // 6000 steps of 0.05 s make 300 s of driving.
    for (int step = 0; step < 6000; ++step) {
        flow.Step(0.05f, {});
        for (size_t a = 0; a < drivers.size(); ++a) {
            const LanePoint own = flow.Ahead(*drivers[a], 0);
            longestWait = std::max(longestWait, drivers[a]->standingDuration);
            // During the first 50 s a driver may still be beyond z = -8; after that, being there
            // means that it drove in.
            if (step > 1000) ASSERT_GT(own.position.z, -8) << "it has turned into the dead end";
            for (size_t b = 0; b < a; ++b) {
                const LanePoint other = flow.Ahead(*drivers[b], 0);
                // Each vehicle is stood for by two points, 1.3 m before and behind its position.
                // If all four distances stay above 2 m, circles of 1 m radius around those points
                // never overlap, which covers a body about 4.6 m long and 2 m wide.
                for (const Vec2 ends : {Vec2(1, 1), {1, -1}, {-1, 1}, {-1, -1}})
                    closest = std::min(closest, Distance(own.position + own.forward * (1.3f * ends.x),
                                                         other.position + other.forward * (1.3f * ends.y)));
            }
        }
    }
    EXPECT_GT(closest, 2);
    // Without any wait the vehicles would never have got in each other's way, and the other limits
    // would prove little.
    EXPECT_GT(longestWait, 0.5);
    EXPECT_LT(longestWait, 30);
}

TEST_F(RoadTraffic, KeepsMovingWhileVehiclesComeAndGo) {
    const std::shared_ptr<RoadGraph> graph = Blocks();
    for (RoadGraph::Stretch& stretch : graph->stretches) stretch.trafficSpeed = 90;
    TrafficFlow flow(RoadTrafficLanes::LayOut(*graph), 1);
    // A fixed seed, so every run adds the same vehicles at the same steps.
    Random random(1);
    std::vector<std::shared_ptr<TrafficDriver>> drivers;
    for (int step = 0; step < 9000; ++step) {
        const int index = random.Integer(0, static_cast<int>(flow.Network().Lanes().size()));
        const Lane& lane = flow.Network()[index];
        // Joins 30 m before the end of the lane, so that a newcomer has a junction close ahead of
        // it.
        const float distance = lane.length - 30;
        if (drivers.size() < 30 && !lane.IsCrossing() && !lane.next.empty() && flow.HasRoomAt(index, distance))
            drivers.push_back(flow.Add({.lane = index, .distance = distance}));
        // Once a second the first driver in the list that is faster than 10 is taken out in
        // mid-drive. It is flagged before the list lets go of it, since the flow has its own
        // dealings with the driver in the step below.
        if (step % 20 == 0) {
            const auto moving = std::ranges::find_if(drivers, [](const auto& driver) { return driver->speed > 10; });
            if (moving != drivers.end()) (*moving)->hasLeft = true;
            std::erase_if(drivers, [](const auto& driver) { return driver->hasLeft; });
        }
        flow.Step(0.05f, {});
        for (const auto& driver : drivers) ASSERT_LT(driver->standingDuration, 60);
    }
}

TEST_F(RoadTraffic, BrakesForThePlayerAndThenDrivesOn) {
    CarPhysics& player = AddPlayer({1.75f, 0, 110}, 60);
    lanes->WatchOutFor(player.GetRigidbody());
    TrafficVehicle& vehicle = SendOneVehicle();
    // Stops as soon as the vehicle has stood for 0.5 s, or after 15 s at most. That is before it
    // would start to go round, for which the next test expects a wait of more than 1.5 s.
    for (int i = 0; i < 300 && vehicle.Driver()->standingDuration < 0.5f; ++i) game.RunFor(0.05);
    // About 11 m short of the player at z = 110.
    EXPECT_NEAR(vehicle.GetNode().Position().z, 99, 2.5) << "it waits with room to go round";
    EXPECT_TRUE(vehicle.Lights().brakeGlare->IsActive());

    // Moves the player out of the lane and lines it up with the road, so the vehicle can carry on
    // without swerving.
    player.SetPosition({-2, 0, 110}, true);
    player.SetForward(FORWARD, true);
    game.RunFor(5);
    EXPECT_GT(vehicle.GetNode().Position().z, 120);
    EXPECT_FALSE(vehicle.Lights().brakeGlare->IsActive());
}

TEST_F(RoadTraffic, GoesRoundACarThatStandsAcrossItsLane) {
    const Vec3 across{1.75f, 0, 110};
    CarPhysics& player = AddPlayer(across, 90);
    lanes->WatchOutFor(player.GetRigidbody());
    TrafficVehicle& vehicle = SendOneVehicle();
    // The car takes no more of the other lane than it covers.
    TrafficVehicle& oncoming = SendOneVehicle({-1.75f, 0, 288});
    float stood = 0, closest = 100, widest = 0, slowestOncoming = 100;
    for (int i = 0; i < 600 && vehicle.GetNode().Position().z < 140; ++i) {
        game.RunFor(0.05);
        // Readings stop at z = 60, well before the end of the oncoming lane, where slowing down
        // would have nothing to do with the swerve. IsDriving is asked first because the driver is
        // read only while there is one at the wheel.
        if (oncoming.IsDriving() && oncoming.GetNode().Position().z > 60)
            slowestOncoming = std::min(slowestOncoming, oncoming.Driver()->speed);
        const Vec3 position = vehicle.GetNode().Position();
        if (vehicle.Driver()->speed < 0.3f) stood += 0.05f;
        closest = std::min(closest, Distance(Flatten(position), Flatten(across)));
        // Measured from the middle of its own lane at x = 1.75, so the limit of 6 below keeps it
        // between x = -4.25 and 7.75.
        widest = std::max(widest, std::abs(position.x - across.x));
    }
    ASSERT_TRUE(vehicle.IsDriving());
    EXPECT_GT(vehicle.GetNode().Position().z, 140);
    EXPECT_GT(stood, 1.5) << "it first waits to see whether the car moves";
    EXPECT_LT(stood, 5);
    EXPECT_GT(closest, 3.2) << "it keeps clear of the car";
    EXPECT_LT(widest, 6) << "on the road";
    EXPECT_GT(slowestOncoming, 10);
    game.RunFor(2);
    EXPECT_NEAR(vehicle.GetNode().Position().x, across.x, 0.2) << "back in its lane";
}

// Steps a flow of its own and hands it the obstacle each time. Standing crosswise with a half
// length of 2 m, the car covers x from -0.25 to 3.75, so the vehicle can't get by without leaving
// its lane.
TEST_F(RoadTraffic, GoesRoundThroughASteadyStreamOnItsOwnSideOfTheRoadWhenItCan) {
    // A car 4 m long across the lane that runs north along x = 1.75, and a stream so dense that no gap would do.
    const TrafficObstacle across{.position = {1.75f, 0, 110}, .forward = RIGHT, .velocity = {}, .halfSize = {0.9f, 2}};
    struct Case {
        const char* road;
        int lanes;
        float width;
        float streamX;  ///< Of the lane that the stream takes, southwards when negative.
        bool goesRight;
    };
    for (const Case& c : {Case{"two lanes, through the oncoming one", 2, 12, -1.75f, false},
                          Case{"two lanes each way, through the outer one", 4, 15, 5.25f, true}}) {
        SCOPED_TRACE(c.road);
        const std::shared_ptr<RoadGraph> graph = Blocks();
        // Stretch 4 has to be the road along x = 1.75, because both cases look for their lanes
        // there. With four lanes, those going north lie at x = 1.75 and 5.25.
        graph->stretches[4].numLanes = c.lanes;
        for (RoadGraph::Point& point : graph->points) point.width = c.width;
        TrafficFlow flow(RoadTrafficLanes::LayOut(*graph), 1);
        // The lane along x, northwards or southwards.
        const auto laneAlong = [&](float x, bool isNorthwards) {
            // Both ends have to lie at the given x, which rules out lanes that bend away, and the
            // order of their z values tells the direction. When nothing fits, the result equals
            // the number of lanes.
            const std::vector<Lane>& all = flow.Network().Lanes();
            return static_cast<int>(std::ranges::find_if(all,
                                                         [&](const Lane& lane) {
                                                             const Vec3 from = lane.points.front().position,
                                                                        to = lane.points.back().position;
                                                             return !lane.IsCrossing() && std::abs(from.x - x) < 0.1f &&
                                                                    std::abs(to.x - x) < 0.1f &&
                                                                    (to.z > from.z) == isNorthwards;
                                                         }) -
                                    all.begin());
        };
        // The sign of streamX gives the direction as well: -1.75 is the oncoming lane, 5.25 the
        // outer one on the same side.
        const int blockedLane = laneAlong(1.75f, true), streamLane = laneAlong(c.streamX, c.streamX > 0);
        ASSERT_LT(streamLane, std::ssize(flow.Network().Lanes()));
        const std::shared_ptr<TrafficDriver> blocked = flow.Add({.lane = blockedLane, .distance = 40});
        std::vector<std::shared_ptr<TrafficDriver>> stream;

        std::optional<float> offset;
        float stood = 0, longestInStream = 0, closest = 100, passedAfter = 0;
        for (int step = 0; step < 600 && passedAfter == 0; ++step) {
            // Tops up the stream at every step that leaves room 5 m into the lane, so it stays as
            // dense as the flow permits.
            if (flow.HasRoomAt(streamLane, 5)) stream.push_back(flow.Add({.lane = streamLane, .distance = 5}));
            flow.Step(0.05f, std::span(&across, 1));
            // Keeps the first swerve only; later changes of the offset don't count for the choice
            // of side.
            if (blocked->swerve && !offset) offset = blocked->swerve->offset;
            stood += blocked->speed < 0.3f ? 0.05f : 0;
            const LanePoint own = flow.Ahead(*blocked, 0);
            // Also ends the loop, since zero stands for not having got past yet.
            if (own.position.z > 140) passedAfter = static_cast<float>(step) * 0.05f;
            for (const auto& other : stream) {
                longestInStream = std::max(longestInStream, other->standingDuration);
                const LanePoint there = flow.Ahead(*other, 0);
                for (const Vec2 ends : {Vec2(1, 1), {1, -1}, {-1, 1}, {-1, -1}})
                    closest = std::min(closest, Distance(own.position + own.forward * (1.3f * ends.x),
                                                         there.position + there.forward * (1.3f * ends.y)));
            }
        }
        ASSERT_TRUE(offset) << "it never went round";
        // A positive offset is to the right. With two lanes the way round leads left through the
        // oncoming lane, with four it should stay on its own side.
        EXPECT_EQ(*offset > 0, c.goesRight);
        EXPECT_GT(passedAfter, 0);
        EXPECT_LT(stood, 8) << "those who could stop let it out";
        EXPECT_LT(longestInStream, 10);
        EXPECT_GT(closest, 2);
    }
}

TEST_F(RoadTraffic, IsPaintedAlikeInItsCoarserBodyFromAfar) {
    for (int time = 0; time < 3; ++time) {
        TrafficVehicle& vehicle = SendOneVehicle();
        ASSERT_TRUE(vehicle.distantPaint);
        EXPECT_EQ(vehicle.distantPaint->tint, vehicle.paint->tint);
        EXPECT_NE(vehicle.paint->tint, Color::WHITE);

        const std::vector<DetailLevels::Level>& levels = vehicle.Get<DetailLevels>()->Levels();
        ASSERT_EQ(levels.size(), 2u);
        // Ties the two paints to the levels that show them; otherwise equal tints could belong to
        // renderers that are never swapped for each other.
        EXPECT_THAT(levels[0].renderers, testing::Contains(vehicle.paint));
        EXPECT_THAT(levels[1].renderers, testing::Contains(vehicle.distantPaint));
        EXPECT_LT(vehicle.distantPaint->mesh->TriangleCount() * 2, vehicle.paint->mesh->TriangleCount());
    }
}

TEST_F(RoadTraffic, KeepsItsShapeInItsCoarserBodyFromAfar) {
    for (const char* name : {"Estate", "Hatchback", "Lorry", "Pickup", "Saloon", "Taxi", "Van"}) {
        const Node& vehicle = Place(fmt::format("templates/traffic/{}.yaml", name), {});
        const std::vector<DetailLevels::Level>& levels = vehicle.Get<DetailLevels>()->Levels();
        ASSERT_EQ(levels.size(), 2u) << name;
        Bounds shown[2];
        for (int level = 0; level < 2; ++level) {
            for (const auto& renderer : levels[level].renderers) shown[level].Include(renderer->WorldBounds());
        }
        // Comparing corners rather than sizes also catches a coarser body that has the right size
        // but sits in a different place, which would make the vehicle jump when the level changes.
        EXPECT_LT(Distance(shown[0].min, shown[1].min), 0.15f) << name;
        EXPECT_LT(Distance(shown[0].max, shown[1].max), 0.15f) << name;
    }
}

TEST_F(RoadTraffic, TurnsItsWheelsWhileItCanBeSeenNearOrFar) {
    Node& eye = Node::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    camera.isMain = true;
    TrafficVehicle& vehicle = SendOneVehicle();
    game.RunFor(1);
    for (const float metres : {10.f, 120.f}) {
        // Beside the vehicle and looking right at it, so that it is in view at both distances.
        eye.SetPosition(vehicle.GetNode().Position() + Vec3(-metres, 1, 0));
        eye.SetRotation(LookRotation(RIGHT));
        // One frame passes with the camera in its new place before the first rotation is read, so
        // the five frames measured all belong to this distance.
        game.RunFrames();
        const Quat before = vehicle.wheels[0]->LocalRotation();
        game.RunFrames(5);
        EXPECT_GT(Angle(before, vehicle.wheels[0]->LocalRotation()), 1) << metres << " m off";
    }
}

TEST_F(RoadTraffic, ShrugsOffANudgeButStopsWithHazardLightsAfterAHardHit) {
    CarPhysics& player = AddPlayer({-50, 0, 0});
    for (const auto& [speed, stops] : {std::pair(20.f, false), {38.f, true}}) {
        TrafficVehicle& vehicle = SendOneVehicle();
        const Vec3 start = vehicle.GetNode().Position();
        // Starts 5.5 m behind the vehicle in the same lane, so the hit comes from the rear while
        // the vehicle is driving off.
        player.SetPosition(start - FORWARD * 5.5f, true);
        player.GetRigidbody()->SetVelocity(FORWARD * speed);
        game.RunFor(3);
        EXPECT_EQ(vehicle.IsDriving(), !stops);
        EXPECT_NEAR(vehicle.GetNode().Position().y, 0, 0.1);
        // Blinkers go on and off, so a single look could miss them. Both have to be lit at the
        // same moment within a second, and for the nudge the whole second has to pass without
        // that.
        EXPECT_EQ(
            game.RunUntil(
                [&] { return vehicle.Lights().leftBlinkers->IsActive() && vehicle.Lights().rightBlinkers->IsActive(); },
                1),
            stops);
        EXPECT_EQ(vehicle.Body().linearDamping, stops ? 10 : 0);
        // Clears the lane for the next vehicle, which starts at the same spot, and shows that the
        // damping of 10 doesn't outlast the vehicle's time on the road.
        vehicle.GetNode().SetActive(false);
        EXPECT_EQ(vehicle.Body().linearDamping, 0);
    }
}

TEST_F(RoadTraffic, CanBeMissedNarrowly) {
    CarPhysics& player = AddPlayer({-1, 0, 20});
    SendOneVehicle();
    int misses = 0;
    const Subscription counting = CarNearMissObject::onNearMiss.Subscribe([&] { ++misses; });
    // The player starts 12 m behind and passes with 2.75 m between the middles of the two, from x
    // = -1 to x = 1.75. One pass has to count once, however many frames it takes.
    player.GetRigidbody()->SetVelocity(FORWARD * 35.f);
    game.RunFor(2);
    EXPECT_EQ(misses, 1);
}

TEST_F(RoadTraffic, ComesOnlyInTheMissionsThatAllowIt) {
    AddPlayer({100, 0, 150});
    const struct {
        MissionType type;
        bool allowsTraffic;
        size_t pooled, city;
    } cases[] = {
        {MissionType::Race, false, 0, 0}, {MissionType::ReachScore, true, 18, 0}, {MissionType::Sandbox, true, 18, 4}};
    for (const auto& c : cases) {
        // Replaces the traffic for each case, so that the counts can't include vehicles left by
        // the mission before.
        lanes->GetNode().DestroyNow();
        lanes = Place("templates/traffic/Traffic.yaml", {}).Get<TrafficLanes>();
        StartMission(c.type, c.allowsTraffic);
        EXPECT_EQ(PooledTraffic::instance->Vehicles().size(), c.pooled);
        EXPECT_EQ(Scenes::Find<CityTraffic>()->Vehicles().size(), c.city);
    }
}

TEST_F(RoadTraffic, MakesWayForACarThatIsReset) {
    CarPhysics& player = AddPlayer({100, 0, 150});
    StartMission(MissionType::Sandbox, true);
    for (const Ref<Traffic>& traffic : Scenes::FindAll<Traffic>()) {
        const Ref<TrafficVehicle> vehicle = traffic->Vehicles()[0];
        // The two resets lie on either side of 12 m, at 12.1 and 11.9. The offset is purely
        // vertical, so height counts towards the distance, and no frame runs before the check, so
        // the vehicle has to go at once.
        player.Reset(vehicle->GetNode().Position() + UP * (12.1f - CarPhysics::ResetHeight), FORWARD);
        EXPECT_TRUE(vehicle->IsRunning());
        player.Reset(vehicle->GetNode().Position() + UP * (11.9f - CarPhysics::ResetHeight), FORWARD);
        EXPECT_FALSE(vehicle->IsRunning());
    }
    const Ref<CityTraffic> city = Scenes::Find<CityTraffic>();
    // The city's own count has to have followed the removal above.
    EXPECT_EQ(city->vehicleCount, std::ssize(city->Vehicles()));
}

TEST_F(RoadTraffic, ComesAndGoesOnlyOutOfSight) {
    CarPhysics& player = AddPlayer({100, 0, -20});
    // A child of the player's node, so the view moves with the car.
    Node& eye = Node::Create("Camera", player.GetNode());
    eye.SetLocalPosition(UP * 2.f);
    Camera& camera = eye.Add<Camera>();
    camera.isMain = true;
    StartMission(MissionType::Sandbox, true);

    const auto isSeen = [&](Vec3 place) {
        return Distance(place, eye.Position()) < 235 && camera.Sees(Bounds::Around(place, Vec3(4)));
    };
    const auto places = [] {
        std::vector<Vec3> all;
        for (const Ref<TrafficVehicle>& vehicle : Scenes::FindAll<TrafficVehicle>())
            all.push_back(vehicle->GetNode().Position());
        return all;
    };
    int changes = 0;
    // Finds places in the first list with no counterpart in the second. Vehicles are matched by
    // position, not identity: within 0.1 s one that goes slower than 25 m/s, or 90 km/h, moves
    // less than 2.5 m and so still matches itself.
    const auto compare = [&](const std::vector<Vec3>& these, const std::vector<Vec3>& those) {
        for (const Vec3 place : these) {
            if (std::ranges::any_of(those, [&](Vec3 other) { return Distance(place, other) < 2.5f; })) continue;
            ++changes;
            EXPECT_FALSE(isSeen(place));
        }
    };
    for (int i = 0; i < 300; ++i) {
        const std::vector<Vec3> before = places();
        game.RunFor(0.1);
        // This order finds the vehicles that vanished, the reverse one those that appeared.
        compare(before, places());
        compare(places(), before);
    }
    // Makes sure that enough vehicles came and went for the check to mean something.
    EXPECT_GT(changes, 8);
}

}  // namespace
}  // namespace vantrel
