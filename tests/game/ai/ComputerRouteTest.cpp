/*
 * Checks the geometry and speed planning of a computer driver's route without a car. The tests
 * build routes from plain points or a navigator's path, then compare the waypoints and the answers
 * to speed and position queries with values worked out by hand. Most of those values come from one
 * straight that runs into a bend. The last test stands apart and blends steering targets.
 */
#include "game/ai/CarAITarget.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointNavigator.h"
#include "tests/support/RoadTest.h"

namespace vantrel {
namespace {

using ComputerRoute = RoadTest;

constexpr float RADIUS = 40;

/// 200 m along z, then half a circle to the right, with points 4 m apart.
CarAIWaypointSystem& StraightAndBend() {
    std::vector<CarAIWaypoint::Data> points;
    for (int i = 0; i <= 81; ++i) {
        // Each step of 4 m turns 0.1 rad. Point 60 is at 1 rad, so x is 18.4 and z is 233.7.
        const float turn = static_cast<float>(i - 50) * 4 / RADIUS;
        const Vec3 place = i <= 50 ? FORWARD * (4.f * static_cast<float>(i))
                                   : Vec3(RADIUS * (1 - std::cos(turn)), 0, 200 + RADIUS * std::sin(turn));
        // Centre and racing line coincide, and the road is 8 m wide.
        points.push_back({place, place, 8});
    }
    return CarAIWaypointSystem::CreateSystem(points);
}

TEST_F(ComputerRoute, PlansToBrakeInTimeForABendOfTwiceItsRadius) {
    const CarAIWaypointSystem& route = StraightAndBend();
    EXPECT_NEAR(route.waypoints[65].racelineRadius, 2 * RADIUS, 0.1);
    EXPECT_TRUE(route.waypoints[65].IsRacelineRightCurve());
    // On the straight the speed is capped at 111.111 m/s, which is 400 km/h.
    EXPECT_FLOAT_EQ(route.waypoints[10].GetSafeSpeedMSAtRaceline(5), 111.111f);
    // The square root of 5 x 80, sideways acceleration times radius, is 20 m/s.
    EXPECT_NEAR(route.CalcMaxSpeedAtRacelineMS(65, 5, 8), 20, 0.1);

    // Each 4 m further back allows 2 x 8 x 4 more of the squared speed.
    EXPECT_NEAR(Square(route.CalcMaxSpeedAtRacelineMS(10, 5, 8)) - Square(route.CalcMaxSpeedAtRacelineMS(20, 5, 8)),
                640, 1);
    EXPECT_EQ(route.CalcMaxSpeedAtCenterMS(10, 5, 0), 0);
}

TEST_F(ComputerRoute, LimitsTheAimToWhatStaysOnTheRoad) {
    const CarAIWaypointSystem& route = StraightAndBend();
    // A chord along the straight never leaves the road, so here a limit on the distance ahead
    // applies instead.
    EXPECT_EQ(route.waypoints[0].maxNextIndexWithoutCuttingRoad, 15);
    // A chord over nine steps strays 3.98 m from a circle of 40 m at its middle, and one over ten 4.9 m.
    EXPECT_EQ(route.waypoints[55].maxNextIndexWithoutCuttingRoad, 64);
    EXPECT_EQ(route.waypoints[81].maxNextIndexWithoutCuttingRoad, 81);
}

TEST_F(ComputerRoute, PlacesACarAlongAndBesideIt) {
    const CarAIWaypointSystem& route = StraightAndBend();
    const float length = route.GetFirstWaypoint()->racelineDistanceToLast;
    // Between points 10 and 11 but nearer to the first, then nearer to the second and 5 m up, then
    // 9 m before the start, where the distance left exceeds the whole length.
    for (const Vec3 car : {Vec3(3, 0, 41), {-2, 5, 43}, {1, 0, -9}}) {
        const CarAIWaypoint& nearest = *route.GetNearestWaypointFromCenter(car);
        const CarAIWaypointSegment segment(
            nearest, *route.GetNearestSegmentedNeighbourWaypointFromCenter(car, nearest.index), car);
        EXPECT_NEAR(segment.racelineDistanceToLast, length - car.z, 0.01);
        EXPECT_NEAR(segment.distanceFromSourceToProjection, std::abs(car.x), 0.01);
    }
}

TEST_F(ComputerRoute, MakesAStraightOfTwoPoints) {
    const std::array<CarAIWaypoint::Data, 2> points{{{{0, 0, 0}, {1, 0, 0}, 10}, {{0, 0, 10}, {4, 0, 4}, 10}}};
    const CarAIWaypointSystem& route = CarAIWaypointSystem::CreateSystem(points);
    for (const CarAIWaypoint& waypoint : route.waypoints) {
        EXPECT_EQ(waypoint.racelineAngle, 0);
        EXPECT_EQ(waypoint.centerRadius, CarAIWaypoint::STRAIGHT_RADIUS);
        EXPECT_FALSE(waypoint.isContainerConnector);
        EXPECT_TRUE(IsNear(waypoint.centerForward, FORWARD));
        EXPECT_TRUE(IsNear(waypoint.centerRight, RIGHT));
    }
    // The racing line goes 3 m across and 4 m along, hence 5, while the centre goes straight for
    // 10.
    EXPECT_FLOAT_EQ(route.waypoints[0].racelineDistanceToLast, 5);
    EXPECT_FLOAT_EQ(route.waypoints[0].centerDistanceToNext, 10);
    EXPECT_EQ(route.waypoints[1].racelineDistanceToNext, 0);
    EXPECT_EQ(route.waypoints[1].centerDistanceToNext, 0);
    EXPECT_EQ(route.GetNextWaypoint(1), nullptr);
    EXPECT_EQ(route.GetPreviousWaypoint(0), nullptr);
}

TEST_F(ComputerRoute, JoinsItsStretchesAndSkipsThoseWithoutPoints) {
    WaypointSystem& roads = LoadRoads();
    WaypointNavigator& navigator = WaypointNavigator::CreatePath(roads, std::array{Vec3(100, 0, 0), Vec3(300, 0, 0)});
    game.RunFrames();
    // A copy, so the stretches inserted below do not alter the navigator's own path.
    WaypointPath path = *navigator.currentPath();
    const size_t count = path.GetOrderedCachePoints().size();
    // From the back to the front, so that an insertion does not shift the places still to come.
    for (const auto place : {3, 1, 0})
        path.navContainers.insert(path.navContainers.begin() + place, {roads.CreateContainer()});

    const CarAIWaypointSystem& route = CarAIWaypointSystem::CreateSystem(path);
    EXPECT_EQ(route.waypoints.size(), count);
    EXPECT_EQ(std::ranges::count(route.waypoints, true, &CarAIWaypoint::isContainerConnector), 2);
    EXPECT_EQ(CarAIWaypointSystem::CreateSystem(WaypointPath()).GetNearestWaypointFromCenter({}), nullptr);
}

TEST(CarAITarget, BlendsOnlyThePedalsThatCount) {
    CarAITarget blend;
    blend.AverageFromTargets({{RIGHT, 1, 0.2f, true, false}, {FORWARD, -1, 0.2f}, {FORWARD, 0.5f, 0.6f}});
    // The weights are 0.2, 0.2 and 0.6, which gives 0.2 to the right and 0.8 forward.
    EXPECT_TRUE(IsNear(blend.direction, Normalize(Vec3(1, 0, 4))));
    // The first target's pedals do not count: (-1 x 0.2 + 0.5 x 0.6) / 0.8 = 0.125.
    EXPECT_FLOAT_EQ(blend.gasInput, 0.125f);
    EXPECT_FALSE(blend.nitro);
}

}  // namespace
}  // namespace vantrel
