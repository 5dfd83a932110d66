/*
 * Checks when an EffectsGroup spawns copies of its prefabs, stops, and removes itself, and how
 * repeated plays act on its particles and sound. Small prefabs and scenes are written inline, then
 * game time is advanced and the group's children are counted.
 */
#include "engine/audio/SoundSource.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "game/world/effects/EffectsGroup.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using EffectsGroups = EngineTest;

TEST_F(EffectsGroups, SpawnUntilStoppedAndCleanUpAfterThemselves) {
    WriteContent("Puff.yaml", "{ParticleEmitter: {lifetime: [1, 1.5], duration: 1}, ParticleSystemAutoDestroy: {}}");
    LoadScene(R"(
nodes:
  - name: Group
    EffectsGroup:
      effects: [{prefab: Puff.yaml, loops: 0, loopsDelay: 0.6}]
      autoPlay: true
      stopAfterDelay: 2
      destroyAfterDelay: 5
)");
    // The Ref turns false once its node is destroyed, which the last check relies on.
    const Ref<Node> group = Scenes::FindNode("Group");
    const struct {
        double wait;
        int puffs;
    } steps[] = {{0.1, 1}, {0.6, 2}, {1.7, 4}, {0.3, 3}, {2, 0}};
    // Copies come at 0, 0.6, 1.2 and 1.8 seconds, until the stop at 2. Each lasts at most 1 + 1.5
    // = 2.5 seconds, so at 2.4 all four are there, at 2.7 the first has gone, and at 4.7 none is
    // left.
    for (const auto& step : steps) {
        game.RunFor(step.wait);
        EXPECT_EQ(group->ChildCount(), step.puffs) << Time::Now();
    }
    EXPECT_FALSE(group->Get<EffectsGroup>()->IsPlaying());
    game.RunFor(0.5);
    EXPECT_FALSE(group);
}

TEST_F(EffectsGroups, PlayAgainRestartsOnlyWhenForcedAndEachPlayCompoundsTheSound) {
    WriteContent("Spark.yaml", "{ParticleEmitter: {lifetime: [1, 1], duration: 1}}");
    WriteContent("Mark.yaml", "{name: Mark}");
    LoadScene(R"(
nodes:
  - name: Group
    SoundSource: {sound: sounds/race/Radar.wav, volume: 0.8}
    EffectsGroup:
      particlesPrefabs: [Spark.yaml]
      effects: [{prefab: Mark.yaml, loops: 1, loopsDelay: 10}]
      audioEffect: {clip: sounds/race/Radar.wav, randomPitchOffset: 0.1}
      audioEffectMultiplier: 0.5
)");
    Node& node = *Scenes::FindNode("Group");
    EffectsGroup& group = *node.Get<EffectsGroup>();
    SoundSource& sound = *node.Get<SoundSource>();
    const ParticleEmitter& sparks = *node.InChildren<ParticleEmitter>();
    // The particle prefab is one child of the group and does not count as a mark.
    const auto marks = [&] { return node.ChildCount() - 1; };
    EXPECT_FALSE(sparks.IsEmitting()) << "stopped until it plays";

    group.Play(false);
    EXPECT_TRUE(sparks.IsEmitting() && sound.IsPlaying());
    EXPECT_EQ(marks(), 1) << "the first copy without a delay";
    EXPECT_FLOAT_EQ(sound.volume, 0.4f);
    EXPECT_NEAR(sound.pitch, 1, 0.1f + 1e-6f);

    group.Play(false);
    EXPECT_EQ(marks(), 1);
    EXPECT_FLOAT_EQ(sound.volume, 0.4f);
    group.Play(true);
    EXPECT_EQ(marks(), 2);
    EXPECT_FLOAT_EQ(sound.volume, 0.2f);
    // Two plays shift the pitch by up to 0.1 each. The volume is halved each time: 0.8, 0.4, 0.2.
    EXPECT_NEAR(sound.pitch, 1, 0.2f + 1e-6f);

    group.Stop();
    EXPECT_FALSE(sparks.IsEmitting() || group.IsPlaying());
    // Longer than the loop's delay of ten seconds, so a loop that was still running would have
    // added a third mark.
    game.RunFor(11);
    EXPECT_EQ(marks(), 2) << "the loop ended with the stop";
}

}  // namespace

}  // namespace vantrel
