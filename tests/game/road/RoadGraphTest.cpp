/*
 * Builds small road graphs in code, from YAML or with LoadRoads, and checks the points cached
 * along a stretch, the routes laid between places and the search for the nearest stretch. Helpers
 * make stretches of known shape, so the expected values follow from plain geometry. Navigate and
 * MapColorAt work on WaypointSystem::instance, so a test has to create or load its roads before it
 * calls them.
 */
#include "engine/content/Assets.h"
#include "engine/render/effects/Ribbon.h"
#include "game/road/Waypoint.h"
#include "game/road/WaypointBezier.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointContainerRenderer.h"
#include "game/road/navigation/WaypointNavigator.h"
#include "game/road/navigation/WaypointNavigatorTarget.h"
#include "tests/support/RoadTest.h"

namespace vantrel {
namespace {

// Adds one stretch with a single curve between two waypoints. The waypoints come first because the
// curve is created from them; BuildCurve then gives it the wanted shape, and UpdateLength has to
// follow, as the length depends on that shape. The waypoints get a width but no position here, so
// tests read places from the cached points.
WaypointContainer& AddStretch(WaypointSystem& system, const BezierCubic& curve, float startWidth, float endWidth) {
    WaypointContainer& stretch = system.CreateContainer();
    stretch.waypoints = {system.CreateWaypoint(), system.CreateWaypoint()};
    stretch.firstWaypoint()->width = startWidth;
    stretch.lastWaypoint()->width = endWidth;
    stretch.beziers = {WaypointBezier::CreateCurveWithWaypoints(*stretch.firstWaypoint(), *stretch.lastWaypoint())};
    stretch.firstBezier()->BuildCurve(curve);
    stretch.UpdateLength();
    return stretch;
}

// Starts at the origin, so the point at a given share of the way is simply FORWARD * (length *
// share).
BezierCubic Straight(float length) {
    BezierCubic curve;
    curve.BuildStraight({}, FORWARD * length);
    return curve;
}

// Builds the path at once instead of leaving it to a later frame, so currentPath() can be read
// straight after the call.
WaypointNavigator& Navigate(std::vector<Vec3> checkpoints) {
    WaypointNavigator& navigator = WaypointNavigator::CreatePath(WaypointSystem::instance, checkpoints);
    navigator.BuildPath();
    return navigator;
}

// Takes the colour from the ribbon of the stretch nearest to the place, at the place's own share t
// of that stretch. A stretch can therefore have different colours before and behind a car.
Color MapColorAt(Vec3 place) {
    const auto nearest = WaypointNavigator::GetNearestContainer(place, WaypointSystem::instance->containers);
    return nearest.container->Get<Ribbon>()->gradient.Evaluate(nearest.t);
}

using Roads = RoadTest;

TEST_F(Roads, CacheAPointEveryFourMetresWithTheWidthThere) {
    WaypointSystem& system = WaypointSystem::CreateSystem();
    // The counts fit the length divided by four and rounded up: 7.99 gives 2, 8.01 gives 3 and 39
    // gives 10. The points are then spread evenly from end to end, so 10 m has them at 0, 5 and
    // 10, and the real spacing is above four metres.
    for (const auto& [length, count] : {std::pair(7.99f, 2), {8.01f, 3}, {10.f, 3}, {39.f, 10}}) {
        WaypointContainer& stretch = AddStretch(system, Straight(length), 8, 12);
        const auto &forwards = stretch.GetInterpolations(false), &backwards = stretch.GetInterpolations(true);
        ASSERT_EQ(std::ssize(forwards), count) << length;
        for (int i = 0; i < count; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(count - 1);
            EXPECT_TRUE(IsNear(forwards[i].centerPosition, FORWARD * (length * share)));
            EXPECT_NEAR(forwards[i].width, 8 + 4 * share, 0.001);
            // The reversed list holds the same places from the other end. With three points, its
            // entry 2 matches entry 0 of the forward list. No racing line was set, so it falls on
            // the middle of the road.
            EXPECT_TRUE(IsNear(backwards[count - 1 - i].racelinePosition, forwards[i].centerPosition));
        }
    }

    // Three metres give a single point, too few for a stretch. The error is announced beforehand,
    // and the search has to return null instead of a point.
    game.ExpectError("Not enough total points");
    EXPECT_EQ(AddStretch(system, Straight(3), 8, 8).FindNearestInterpolation({}, false), nullptr);
}

TEST_F(Roads, PairEveryPointOfTheMiddleWithOneOfARacingLineOfManyCurves) {
    WaypointContainer& stretch = AddStretch(WaypointSystem::CreateSystem(), Straight(40), 12, 12);
    // Twelve curves 2 m to the left, where the middle of the road has ten points.
    for (int i = 0; i < 12; ++i) {
        BezierCubic piece;
        piece.BuildStraight({-2, 0, 40.f * static_cast<float>(i) / 12}, {-2, 0, 40.f * static_cast<float>(i + 1) / 12});
        stretch.raceline.push_back({piece, 40.f / 12});
        // The reverse line needs both changes: the control points of each piece are swapped, and
        // each piece goes in front of the earlier ones. The last piece thus comes first and starts
        // at z = 40.
        stretch.racelineReverse.insert(stretch.racelineReverse.begin(),
                                       {{piece.p3, piece.p2, piece.p1, piece.p0}, 40.f / 12});
    }
    // Points and curves do not line up: ten points over 40 m are about 4.44 m apart, the curves
    // 3.33 m long. The second point therefore lies inside the second curve, and taking one curve
    // per point would drift away from the middle.
    for (const bool reverse : {false, true}) {
        const auto& points = stretch.GetInterpolations(reverse);
        ASSERT_EQ(points.size(), 10) << reverse;
        for (const WaypointContainerInterpolation& point : points)
            EXPECT_TRUE(IsNear(point.racelinePosition, point.centerPosition + Vec3(-2, 0, 0), 0.01f));
    }
}

TEST_F(Roads, PutTheApexOnTheInnerEdgeHalfwayThroughTheTurn) {
    // A quarter circle around (50, 0, 0) with a radius of 50, so its length is 50 * PI / 2 = 25 *
    // PI. The road is 10 wide, which puts the inner edge, and with it the apex, at 50 - 5 = 45
    // from the centre. A turn to the right has a negative angle.
    const WaypointBezier& bend =
        *AddStretch(WaypointSystem::CreateSystem(), ArcBetween({}, FORWARD, {50, 0, 50}, RIGHT), 10, 10).firstBezier();
    EXPECT_NEAR(bend.angle, -90, 6);
    EXPECT_NEAR(bend.length, 25 * PI, 0.1);
    EXPECT_NEAR(Distance(bend.apexPosition, Vec3(50, 0, 0)), 45, 0.05);
    EXPECT_NEAR(bend.apexTime, 0.5, 0.04);
}

TEST_F(Roads, CutABendWithARacingLineThatKeepsToEachCrossSection) {
    // Two straights joined by a quarter circle around (30, 0, 0) with a radius of 30. The point at
    // (8.8, 0, 21.2) is its middle, as 30 - 30 * cos 45° is about 8.8.
    LoadScene(R"(nodes: [{name: Roads, WaypointSystem: {graph: {
        points: [{position: [0, 0, -100], width: 12}, {position: [0, 0, -20], width: 12}, {position: 0, width: 12},
                 {position: [8.8, 0, 21.2], width: 12}, {position: [30, 0, 30], width: 12}, {position: [50, 0, 30], width: 12},
                 {position: [130, 0, 30], width: 12}],
        stretches: [{points: [0, 1, 2, 3, 4, 5, 6]}]}}}])");
    WaypointContainer& road = *WaypointSystem::instance->containers[0];
    for (const bool reverse : {false, true}) {
        const auto& points = road.GetInterpolations(reverse);
        // The first and last points are left out, because the direction of the road at a point is
        // taken from the steps before and after it.
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3 aside = points[i].racelinePosition - points[i].centerPosition;
            const Vec3 along = Normalize(points[i + 1].centerPosition - points[i].centerPosition) +
                               Normalize(points[i].centerPosition - points[i - 1].centerPosition);
            EXPECT_NEAR(Dot(aside, Normalize(along)), 0, 0.01);
            // Half the width is 6, so the line stays at least 1.5 from the edge.
            EXPECT_LT(Length(aside), 4.5);
        }
        const auto& apex = *road.FindNearestInterpolation({8.8f, 0, 21.2f}, reverse);
        // The middle of the road is 30 from the centre of the bend, so the racing line has to cut
        // in by more than 2.5 there, in both directions.
        EXPECT_LT(Distance(apex.racelinePosition, Vec3(30, 0, 0)), 27.5);
    }
}

TEST_F(Roads, RefuseAFileThatNamesAMissingPoint) {
    // There is one point, so 0 is the only valid index and the stretch's 1 refers to nothing.
    // Loading has to throw rather than return a graph with a hole in it.
    WriteContent("catalogues/Bad.yaml", "type: RoadGraph\npoints: [{}]\nstretches: [{points: [0, 1]}]");
    EXPECT_THROW(Assets::Require<RoadGraph>("catalogues/Bad.yaml"), DataError);
}

TEST_F(Roads, LeadThroughTheCheckpointsWithoutAGapOrAKink) {
    LoadRoads();
    // Routes consist of whole stretches, so they start and end beyond the outer checkpoints: from
    // 100 to 300 the cached points run from 12 to 388, a length of 376. On a single stretch, the
    // order of the checkpoints sets the direction: 40 to 90 runs from 12 to 188, 160 to 110 runs
    // back.
    const struct {
        std::vector<Vec3> checkpoints;
        Vec3 first, last;
        float length;
    } cases[] = {
        {{{0, 0, 200}, {400, 0, 100}, {0, 0, 100}}, {0, 0, 288}, {0, 0, 12}, 276},
        {{{100, 0, 0}, {300, 0, 0}}, {12, 0, 0}, {388, 0, 0}, 376},
        {{{100, 0, 0}, {400, 0, 100}, {100, 0, 300}}, {12, 0, 0}, {12, 0, 300}, 1066},
        {{{300, 0, 0}, {200, 0, 100}, {100, 0, 300}, {0, 0, 200}}, {388, 0, 0}, {0, 0, 12}, 960},
        // On one stretch, towards the finish even where the stretch's nearer end to it lies behind the start.
        {{{40, 0, 0}, {90, 0, 0}}, {12, 0, 0}, {188, 0, 0}, 176},
        {{{160, 0, 0}, {110, 0, 0}}, {188, 0, 0}, {12, 0, 0}, 176},
    };
    for (const auto& c : cases) {
        const auto points = Navigate(c.checkpoints).currentPath()->GetOrderedCachePoints();
        EXPECT_TRUE(IsNear(points.front().centerPosition, c.first, 0.1f));
        EXPECT_TRUE(IsNear(points.back().centerPosition, c.last, 0.1f));
        float length = Distance(points[0].centerPosition, points[1].centerPosition);
        // Starts at 2, since an angle needs two steps; the first step is already in length. A turn
        // of 30 degrees or more between steps would mean a kink or a stretch laid the wrong way
        // round, and a gap or a detour would show in the total.
        for (size_t i = 2; i < points.size(); ++i) {
            const Vec3 step = points[i].centerPosition - points[i - 1].centerPosition;
            EXPECT_LT(Angle(points[i - 1].centerPosition - points[i - 2].centerPosition, step), 30);
            length += Length(step);
        }
        EXPECT_NEAR(length, c.length, 2);
    }
}

TEST_F(Roads, HaveTheMouthsOfSideRoadsAsTheNeighboursOfARoute) {
    LoadRoads();
    const std::vector<Ref<Waypoint>> route = Navigate({{100, 0, 0}, {300, 0, 0}}).currentPath()->GetOrderedWaypoints();
    // Keeps the neighbours of the route's inner waypoints that are not on the route themselves.
    // The set merges mouths with the same z and sorts them, so the result does not depend on how
    // many side roads there are or in which order they come.
    std::set<int> mouths;
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        for (const Ref<Waypoint>& neighbour : route[i]->GetNeighbourWaypoints()) {
            if (std::ranges::count(route, neighbour) == 0) mouths.insert(RoundToInt(neighbour->position().z));
        }
    }
    EXPECT_THAT(mouths, testing::ElementsAre(-12, 12));
}

TEST_F(Roads, LetCallersGiveUpWhereThereIsNoWay) {
    const std::vector<Vec3> places{{100, 0, 0}, {1000, 0, 50}};
    // One round has no road system at all, the other has roads but a goal out of reach. BuildPath
    // is not called, so the path is unresolved until a frame has run. Callers must tell the two
    // states apart: an empty currentPath() means that there is no way only once IsResolved() is
    // true.
    for (const Ref<WaypointSystem>& system : {Ref<WaypointSystem>(), Ref<WaypointSystem>(LoadRoads())}) {
        const WaypointNavigator& navigator = WaypointNavigator::CreatePath(system, places);
        EXPECT_FALSE(navigator.IsResolved());
        game.RunFrames();
        EXPECT_TRUE(navigator.IsResolved());
        EXPECT_FALSE(navigator.currentPath());
    }
    EXPECT_TRUE(game.HasLogged("No path"));
}

TEST_F(Roads, ColourWhatLiesAheadOnTheMinimap) {
    LoadRoads();
    Node& car = Node::Create("Car");
    car.SetPosition({300, 0, 0});
    car.Add<WaypointNavigatorTarget>().navPath = Navigate({{350, 0, 0}, {100, 0, 0}});
    game.RunFrames(2);
    // The route runs from 350 down to 100 and the car is at 300. What lies between the car and the
    // finish is unvisited; 310 is behind the car, and 90 is past the finish, so both get the other
    // colour.
    for (const float x : {290.f, 200.f, 110.f})
        EXPECT_EQ(MapColorAt({x, 0, 0}), WaypointContainerRenderer::ColorUnvisited) << x;
    for (const float x : {310.f, 90.f}) EXPECT_EQ(MapColorAt({x, 0, 0}), WaypointContainerRenderer::ColorVisited) << x;
}

TEST_F(Roads, FindTheSameNearestStretchWhereverTheSearchStarts) {
    const std::vector<Ref<WaypointContainer>>& containers = LoadRoads().containers;
    std::vector<Vec3> places;
    // Where stretches meet, several are equally near, and the first of them is the answer.
    for (const Ref<WaypointContainer>& stretch : containers) {
        // Small offsets from the joints give places where the distances to several stretches are
        // close together, and the exact joint below gives true ties.
        for (const auto& waypoint : stretch->waypoints) places.push_back(waypoint->position() + Vec3(0.5f, 0, 0.25f));
        places.push_back(stretch->waypoints.front()->position());
    }
    for (float x = -40; x <= 440; x += 37) {
        for (float z = -60; z <= 160; z += 29) places.emplace_back(x, 0, z);
    }
    for (const Vec3 place : places) {
        const auto first = WaypointNavigator::GetNearestContainer(place, containers);
        // The hint may change only where the search begins, never its answer. The results are
        // compared exactly, because the same stretch has to give the same numbers.
        for (size_t hint = 1; hint < containers.size(); ++hint) {
            const auto found = WaypointNavigator::GetNearestContainer(place, containers, hint);
            ASSERT_EQ(found.container.Get(), first.container.Get()) << place.x << " " << place.z << " from " << hint;
            ASSERT_EQ(found.nearestPositionOnFloor, first.nearestPositionOnFloor);
            ASSERT_EQ(found.t, first.t);
        }
    }
}

TEST_F(Roads, FindANewWayOnlyForACarThatHasReallyLeftAPathBetweenTwoPlaces) {
    LoadRoads();
    const Vec3 start{50, 0, 0}, finish{350, 0, 0};
    // At 60 from the road the path is replaced, at 18 it is kept, and a height of 80 changes
    // nothing about that. The path with a third checkpoint is kept even at 60, since a new way
    // from the car could leave out a place it has to pass.
    const struct {
        std::vector<Vec3> checkpoints;
        Vec3 car;
        bool isRebuilt;
    } cases[] = {
        {{start, finish}, {200, 0, 60}, true},
        {{start, finish}, {200, 0, 18}, false},
        {{start, finish}, {200, 80, 18}, false},
        {{start, finish}, {80, 0, 40}, false},
        {{start, {100, 0, 0}, finish}, {200, 0, 60}, false},
    };
    for (const auto& c : cases) {
        Node& car = Node::Create("Car");
        car.SetPosition(c.car);
        WaypointNavigator& navigator = Navigate(c.checkpoints);
        car.Add<WaypointNavigatorTarget>().navPath = navigator;
        // The car is given time: at 1.9 the path must still be the old one, and by 2.2 it must
        // have changed. A rebuilt path is recognised by its first checkpoint, which has become the
        // car's position.
        game.RunFor(1.9);
        EXPECT_EQ(navigator.checkpoints[0], start);
        game.RunFor(0.3);
        EXPECT_EQ(navigator.checkpoints[0], c.isRebuilt ? c.car : start);
    }
}

}  // namespace
}  // namespace vantrel
