/*
 * Pins down conventions that the rest of the engine builds on: the handedness and order of
 * rotations, rounding, curves and noise, the exact agreement of vector lanes with quaternions, and
 * how numbers, dates and text are formatted, parsed and cut. The tests are independent of each
 * other and compare results with known values, with a second way to compute them or with a round
 * trip.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/math/Curve.h"
#include "engine/math/Lanes.h"
#include "engine/math/Noise.h"
#include "engine/physics/Pose.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

TEST(Maths, IsLeftHandedWithAnglesAppliedZXY) {
    EXPECT_TRUE(IsNear(FromEuler(0, 90, 0) * FORWARD, RIGHT));
    EXPECT_TRUE(IsNear(FromEuler(90, 0, 0) * FORWARD, -UP));
    // Turned about Z, RIGHT becomes UP. X then takes it to FORWARD, and Y takes that back to
    // RIGHT. Another order of the axes would end elsewhere.
    EXPECT_TRUE(IsNear(FromEuler(90, 90, 90) * RIGHT, RIGHT));
    EXPECT_NEAR(SignedAngle(FORWARD, RIGHT, UP), 90, 0.001);
    // Angles come back between 0 and 360: -10 as 350, -20 as 340 and 380 as 20.
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(-10, -20, 380)), {350, 340, 20}));
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(0, 123, 0)), {0, 123, 0}));
    // At a pitch of 90 degrees, yaw and roll turn about the same axis and cannot be told apart.
    // The rotations are compared instead of the three angles.
    EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(90, 30, 10))), FromEuler(90, 30, 10)), 0.05f);
}

TEST(Maths, LookRotationSurvivesDegenerateInput) {
    EXPECT_EQ(LookRotation({}), Quat());
    // Straight up and down are parallel to the usual up direction, and the last vector is not of
    // unit length. Turning a vector into its opposite has no single axis, so one must be chosen.
    for (const Vec3 forward : {UP, -UP, -FORWARD, Vec3(1, 2, 3)}) {
        EXPECT_TRUE(IsNear(LookRotation(forward) * FORWARD, Normalize(forward)));
        EXPECT_TRUE(IsNear(RotationBetween(-forward, forward) * -forward, forward));
    }
    EXPECT_TRUE(IsNear(LookRotation(RIGHT) * UP, UP));
}

TEST(Maths, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. A value beyond the range of
    // int stops at its limit, and NaN becomes 0, where a plain cast would be undefined.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Maths, CurvesHoldTheirEndsAndSmoothOnesDoNotOvershoot) {
    const std::vector<Vec2> points{{0, 0}, {1, 10}, {4, 10}, {5, 2}};
    // A quarter of the way from 10 down to 2 is 8. Past the last point its value of 2 holds.
    EXPECT_FLOAT_EQ(Curve::Linear(points).Evaluate(4.25f), 8);
    EXPECT_FLOAT_EQ(Curve::Linear(points).Evaluate(9), 2);
    // Between the two points of height 10 an ordinary smooth curve would bulge above them.
    for (int i = -10; i < 60; ++i) EXPECT_LE(Curve::Smooth(points).Evaluate(i / 10.f), 10.0001f);
    // With a tile of 4, -0.3 and 3.7 are the same place, as are 1.7 and 5.7.
    EXPECT_NEAR(Noise::Tiled({-0.3f, 1.7f}, 4), Noise::Tiled({3.7f, 5.7f}, 4), 0.0001);
}

TEST(Maths, LanesTurnVectorsToTheSameBitsAsQuaternionsDo) {
    // A fixed seed makes each run draw the same numbers, so the round in a failure message can be
    // repeated.
    uint32_t seed = 4242;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give -0.5 up to 0.5. The factor, from 2 to the
        // power -2 up to 6, then mixes small and large values, as rounding differs between them.
        return std::ldexp(static_cast<float>(seed >> 8) / (1 << 24) - 0.5f, static_cast<int>(seed % 9) - 2);
    };
    for (int round = 0; round < 500; ++round) {
        const Quat rotation = glm::normalize(Quat(next(), next(), next(), next()));
        const Vec3 v(next(), next(), next());
        const auto expectSame = [&](Vec3 got, Vec3 expected) {
            for (int axis = 0; axis < 3; ++axis) {
                // Bits are compared because == takes 0 and -0 for equal. A failed assertion leaves
                // this lambda only, and the loop goes on.
                ASSERT_EQ(std::bit_cast<uint32_t>(got[axis]), std::bit_cast<uint32_t>(expected[axis])) << round;
            }
        };
        for (const Quat turn : {rotation, Inverse(rotation)}) expectSame(FromLanes(Rotate(turn, ToLanes(v))), turn * v);

        // Points and the box around a turned box, as a pose moves them.
        const Pose pose{Vec3(next(), next(), next()) * 100.f, rotation};
        expectSame(pose * v, pose.position + rotation * v);
        expectSame(pose.ToLocal(v), Inverse(rotation) * (v - pose.position));
        const Bounds box{v, v + glm::abs(Vec3(next(), next(), next()))};
        const Mat3 axes = glm::mat3_cast(rotation);
        // A turned box reaches as far along an axis as the absolute parts of its sides add up to:
        // a square of side 2 turned by 45 degrees spans 2 · 0.707 + 2 · 0.707 = 2.83.
        const Bounds expected = Bounds::Around(
            pose * box.Center(), Mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * box.Size());
        const Bounds turned = pose * box;
        expectSame(turned.min, expected.min);
        expectSame(turned.max, expected.max);
    }
}

TEST(Formats, FollowTheLocale) {
    const struct {
        Format::Argument number;
        const char *style, *english, *spanish;
    } cases[] = {
        {1234567, "N0", "1,234,567", "1.234.567"},
        {-999.96f, "N1", "-1,000.0", "-1.000,0"},
        {2.675f, "0.00", "2.68", "2,68"},
        {-0.04f, "F1", "0.0", "0,0"},
        {7, "00", "07", "07"},
        {1.5f, "0.##", "1.5", "1,5"},
        {0.1f, "", "0.1", "0,1"},
        {10, "X2", "0A", "0A"},
    };
    // Some rows have an edge: 999.96 rounds up into a new group of thousands, 2.675f gives 2.68
    // although the float lies just below 2.675, and -0.04 loses its sign when it rounds to zero.
    for (const auto& c : cases) {
        EXPECT_EQ(Format::Number(c.number, c.style, Locale::ForLanguage("en")), c.english);
        EXPECT_EQ(Format::Number(c.number, c.style, Locale::ForLanguage("es")), c.spanish);
    }
    // Doubled braces stand for single ones. A placeholder without an argument and a brace that is
    // not closed are kept as they are.
    EXPECT_EQ(Format::Text("{1:00}:{0} {{0}} {2} {", "a", 5), "05:a {0} {2} {");
    // The part after `?` appears when there is an argument, which takes the place of `#`, and
    // vanishes otherwise.
    EXPECT_EQ(Format::Text("Gate{0:? (# left)}", 3), "Gate (3 left)");
    EXPECT_EQ(Format::Text("Gate{0:? (# left)} {1}"), "Gate {1}");
}

TEST(Formats, DatesCountTicksFromYearOneAndRefuseImpossibleDays) {
    // The 719162 days from year 1 to 1970, at ten million ticks a second.
    EXPECT_EQ(DateTime::From({1970, 1, 1}).ticks, 621'355'968'000'000'000);
    // 2028 is a leap year, so 45 s past 23:59:30 lands on the 29th. 2027 is not, and its 29th of
    // February is refused.
    EXPECT_EQ((*DateTime::Parse("2028-02-28 23:59:30") + Duration::FromSeconds(45)).ToString(), "2028-02-29 00:00:15");
    for (const char* text : {"", "2027-02-29 00:00:00", "2027-01-01 25:00:00", "12/31/2026 10:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Formats, TextIsCutByCharacters) {
    // Start and length count characters, not bytes: four of them from the second on, although ñ
    // takes two bytes and € three.
    EXPECT_EQ(Strings::Cut("año €1", 1, 4), "ño €");
    // The division sign lies among the lower-case letters of Latin-1, 32 above the multiplication
    // sign, and must not be turned into it.
    EXPECT_EQ(Strings::ToUpper("camión ÷"), "CAMIÓN ÷");
    // The two bytes begin a character of three. Each becomes a replacement character, and the
    // letter after them survives. The literal is split because `a` would otherwise be read as a
    // digit of the escape.
    EXPECT_EQ(Strings::Decode("\xE2\x82"
                              "a"),
              U"\uFFFD\uFFFDa");
}

}  // namespace
}  // namespace vantrel
