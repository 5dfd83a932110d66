#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/render/effects/SkidMarks.h"
#include "tests/engine/render/RenderTest.h"

namespace vantrel {
namespace {

using Effects = RenderTest;

TEST_F(Effects, AnEmitterKeepsToItsRateBurstsAndDuration) {
    const struct {
        bool isLooping;
        float rate;
        std::vector<ParticleEmitter::Burst> bursts;
        size_t afterTwoAndAHalfSeconds;
    } cases[] = {
        {true, 9, {}, 22},       {false, 9.5f, {}, 9}, {true, 0, {{0, 4}, {0.7f, 1}}, 14},
        {false, 0, {{0, 4}}, 4}, {true, 500, {}, 200},
    };
    for (const auto& c : cases) {
        ParticleEmitter& emitter = Node::Create("Emitter").Add<ParticleEmitter>();
        emitter.isLooping = c.isLooping;
        emitter.rate = c.rate;
        emitter.bursts = c.bursts;
        emitter.lifetime = Vec2(3);
        game.RunFor(2.5);
        EXPECT_EQ(emitter.Particles().size(), c.afterTwoAndAHalfSeconds) << &c - cases;
        EXPECT_EQ(emitter.IsEmitting(), c.isLooping);

        emitter.Stop();
        game.RunFor(3.1);
        EXPECT_FALSE(emitter.IsAlive());
    }
}

TEST_F(Effects, ParticlesCanBeSteeredAndKilledWhileTheGameIsPaused) {
    Time::SetScale(0);
    ParticleEmitter& emitter = Node::Create("Emitter").Add<ParticleEmitter>();
    emitter.SetMaterial(Flat(RED));
    emitter.usesUnscaledTime = true;
    emitter.lifetime = Vec2(10);
    emitter.size = Vec2(2);
    emitter.Stop();
    emitter.Emit(2);
    emitter.Particles()[0].position = {0, 0, 5};
    emitter.Particles()[0].velocity = {3, 0, 0};
    emitter.Particles()[1].remaining = -1;
    game.RunFor(1);

    EXPECT_EQ(emitter.Particles().size(), 1u);
    EXPECT_TRUE(IsColor(SeenAt({3, 0, 5}), RED));
}

TEST_F(Effects, ARibbonLaidOnTheGroundIsSeenFromAboveInItsColours) {
    camera.GetNode().SetPose({0, 5, 0}, FromEuler(90, 0, 0));
    Ribbon& ribbon = Node::Create("Ribbon").Add<Ribbon>();
    ribbon.GetNode().SetRotation(FromEuler(90, 0, 0));
    ribbon.SetMaterial(Flat(Color::WHITE));
    ribbon.facing = Ribbon::Facing::Node;
    ribbon.points = {{0, 0, -4}, {0, 0, -2}, {0, 0, 4}};
    ribbon.width = 2;
    ribbon.gradient.stops = {{0, RED}, {1, BLUE}};

    EXPECT_TRUE(IsColor(SeenAt({0.8f, 0, 2}), {0.25f, 0, 0.75f}));
    EXPECT_TRUE(IsColor(SeenAt({1.2f, 0, 2}), Color::BLACK));
}

TEST_F(Effects, SkidMarksFollowAWheelButNotAcrossAGap) {
    camera.GetNode().SetPose({0, 5, 0}, FromEuler(90, 0, 0));
    camera.background = Color::WHITE;
    SkidMarks& marks = Node::Create("Marks").Add<SkidMarks>();
    SkidMarks::Trail trail;
    for (const float z : {-4.f, -3.f, -2.f, -1.f}) marks.Extend(trail, {0, 0, z}, UP, 1, Color::BLACK);
    trail.Reset();
    for (const float z : {2.f, 3.f, 4.f, 400.f}) marks.Extend(trail, {0, 0, z}, UP, 1, Color::BLACK);

    EXPECT_EQ(marks.PieceCount(), 5);
    EXPECT_LT(SeenAt({0, 0, -2}).r, 0.4f);
    EXPECT_TRUE(IsColor(SeenAt({0, 0, 0.5f}), Color::WHITE));
}

}  // namespace
}  // namespace vantrel
