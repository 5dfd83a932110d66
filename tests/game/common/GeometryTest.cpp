/*
 * Checks curve sampling and fitting, segment crossings and nearest points on a triangle against
 * figures that can be worked out by hand. The tests are plain functions without an engine fixture
 * and share only Chain, which builds the curves.
 */
#include "game/common/geometry/BezierCubic.h"
#include "game/common/geometry/LineUtil.h"
#include "game/common/geometry/Triangle.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

// Each straight starts where the last one ended: {10, 10, 20} gives joints at 10, 20 and 40 along
// FORWARD.
std::vector<BezierCubic> Chain(std::initializer_list<float> lengths) {
    std::vector<BezierCubic> chain;
    Vec3 end;
    for (const float length : lengths) {
        chain.emplace_back().BuildStraight(end, end + FORWARD * length);
        end = chain.back().p3;
    }
    return chain;
}

TEST(Curves, AChainGetsExactlyThePointsAskedFor) {
    // Nine points over a length of 40 lie 5 apart, so the pieces get 3, 3 and 5; the sum is 11
    // because the two joints are counted on both sides.
    EXPECT_THAT(BezierCubic::GetNumPointsEvenlySpaced(Chain({10, 10, 20}), 9), testing::ElementsAre(3, 3, 5));
    // The hard inputs are pieces far shorter than the spacing and a chain of no length at all.
    for (const auto& chain : {Chain({10, 10, 20}), Chain({0.1f, 0.1f, 100, 0.1f}), Chain({0, 0})}) {
        for (int count = 5; count < 30; ++count) {
            const std::vector<Vec3> points = BezierCubic::GetPointsEvenlySpaced(chain, count);
            ASSERT_EQ(points.size(), count);
            EXPECT_TRUE(IsNear(points.back(), chain.back().p3));
        }
    }
}

TEST(Curves, PointsAreEvenAlongTheLengthAndAFitFindsAQuarterCircle) {
    // Three coinciding control points make the position 100 * t³, so t = 0.25 lies at about 1.6,
    // while the second of five even points must lie at 25.
    const BezierCubic lopsided{{}, {}, {}, {0, 0, 100}};
    EXPECT_TRUE(IsNear(lopsided.GetPointsEvenlySpaced(5)[1], {0, 0, 25}));
    EXPECT_EQ(lopsided.GetRadiusCurvatureXZ(0), 0);
    EXPECT_FLOAT_EQ(lopsided.GetRadiusCurvatureXZ(0.5f), 1000);

    std::vector<Vec3> arc;
    for (int i = 0; i <= 18; ++i) arc.push_back(AroundAxis(UP, 5.f * i) * Vec3(0, 0, 50));
    BezierCubic fitted;
    EXPECT_LT(fitted.BuildWithRoughPoints(arc, RIGHT, FORWARD, 20), 0.5f);
    EXPECT_NEAR(fitted.GetRadiusCurvatureXZ(0.5f), 50, 3);
}

TEST(Lines, MeetAtCrossingsEndsAndTheMiddleOfAnOverlap) {
    // All cases are held against the segment from (0, 0) to (10, 0). {20, 0} to {6, 0} shares the
    // stretch from 6 to 10 with it and so meets it at 8, whichever way it runs.
    const struct {
        Vec2 start, end;
        std::optional<Vec2> meeting;
    } cases[] = {
        {{4, -1}, {4, 1}, Vec2(4, 0)},    {{10, 0}, {10, 5}, Vec2(10, 0)}, {{4, 1}, {4, 2}, std::nullopt},
        {{20, 0}, {6, 0}, Vec2(8, 0)},    {{10, 0}, {20, 0}, Vec2(10, 0)}, {{0, 1}, {10, 1}, std::nullopt},
        {{11, 0}, {20, 0}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(LineUtil::IntersectLineSegments2D({0, 0}, {10, 0}, c.start, c.end) == c.meeting);
}

TEST(Triangles, TheNearestPointLiesInsideOnAnEdgeOrOnACorner) {
    const Triangle triangle{{0, 0, 0}, {4, 0, 0}, {0, 0, 4}};
    EXPECT_TRUE(IsNear(triangle.GetNearestPoint({1, 5, 1}), {1, 0, 1}));
    // The slanted edge is x + z = 4, so (4, 4) falls back to its middle, (2, 2).
    EXPECT_TRUE(IsNear(triangle.GetNearestPoint({4, -1, 4}), {2, 0, 2}));
    EXPECT_TRUE(IsNear(triangle.GetNearestPoint({-1, 0, -3}), {0, 0, 0}));
}

}  // namespace
}  // namespace vantrel
