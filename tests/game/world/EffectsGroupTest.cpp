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
    const Ref<Node> group = Scenes::FindNode("Group");
    const struct {
        double wait;
        int puffs;
    } steps[] = {{0.1, 1}, {0.6, 2}, {1.7, 4}, {0.3, 3}, {2, 0}};
    for (const auto& step : steps) {
        game.RunFor(step.wait);
        EXPECT_EQ(group->ChildCount(), step.puffs) << Time::Now();
    }
    EXPECT_FALSE(group->Get<EffectsGroup>()->IsPlaying());
    game.RunFor(0.5);
    EXPECT_FALSE(group);
}

}  // namespace

}  // namespace vantrel
