/*
 * Checks the parts of the app around the game itself: the back key, control sounds, mix snapshots
 * and the loading screen. Small scenes written as text supply the nodes, and events are counted or
 * spelled out in a string, so that a double or missing reaction shows. Timing matters throughout,
 * as the waits between steps decide whether a key press is taken or a fade has finished.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/MixSnapshot.h"
#include "engine/render/frame/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "game/app/loading/SceneLoader.h"
#include "game/app/shell/AndroidBackButton.h"
#include "game/app/sound/AudioSnapshotTransition.h"
#include "game/app/sound/ButtonSoundEffect.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

using Shell = GameTest;

TEST_F(Shell, TheBackKeyGoesToTheNewestBindingThatTakesItAndNotTwiceInAHurry) {
    LoadCommon();
    LoadScene(R"(nodes:
      - name: Panel
        Canvas: {}
        children:
          - {name: Older, Button: {}, AndroidBackButtonBinding: {}}
          - {name: Newer, Button: {}, AndroidBackButtonBinding: {}}
          - {name: Blocker, active: false, AndroidBackButtonInhibitor: {}})");
    std::string clicked;
    const auto button = [](const char* name) { return Scenes::FindNode(name)->Get<Button>(); };
    const Subscription older = button("Older")->onClicked.Subscribe([&] { clicked += "O"; });
    const Subscription newer = button("Newer")->onClicked.Subscribe([&] { clicked += "N"; });
    // Waits first and presses then, so the argument is the time since the previous press.
    const auto press = [&](float after) {
        game.RunFor(after);
        Play("press Escape");
    };

    press(0.6f);
    // Only 0.3 s after a press that was taken, so it is ignored. The next comes 0.6 s after the
    // one taken and counts, so an ignored press does not restart the wait.
    press(0.3f);
    EXPECT_EQ(clicked, "N");
    press(0.3f);
    EXPECT_EQ(clicked, "NN");

    // A button that cannot be used does not take the key, which then falls to the older binding.
    button("Newer")->SetInteractable(false);
    press(0.6f);
    EXPECT_EQ(clicked, "NNO");

    // A press that nobody takes does not hold back the next one.
    button("Older")->SetInteractable(false);
    press(0.6f);
    button("Older")->SetInteractable(true);
    press(0.1f);
    EXPECT_EQ(clicked, "NNOO");

    // The blocker starts inactive, so the search has to include inactive nodes. Once active, it
    // keeps the key from a button that could take it.
    Scenes::FindNode("Blocker", Inactive::Include)->SetActive(true);
    press(0.6f);
    EXPECT_EQ(clicked, "NNOO");
}

TEST_F(Shell, AControlClicksOnceForEachChangeAfterItsSoundIsSwitchedOffAndOn) {
    LoadCommon();
    // Orphan has a sound but no control to listen to, and must load without trouble all the same.
    LoadScene(R"(nodes:
      - name: Panel
        Canvas: {}
        children:
          - {name: Push, template: ui/theme/Button.yaml, with: {text: Push}}
          - {name: Switch, template: ui/theme/Toggle.yaml}
          - {name: Pick, template: ui/theme/Dropdown.yaml, with: {options: [A, B, C]}}
          - {name: Orphan, ButtonSoundEffect: {clip: sounds/ui/Click.wav}})");
    int clicks = 0;
    const Subscription heard = Audio::onSoundStarted.Subscribe([&] { ++clicks; });
    const std::pair<const char*, std::function<void(Node&)>> controls[] = {
        {"Push", [](Node& node) { node.Get<Button>()->Click(); }},
        {"Switch", [](Node& node) { node.Get<Toggle>()->SetOn(!node.Get<Toggle>()->IsOn()); }},
        {"Pick", [](Node& node) { node.Get<Dropdown>()->SetIndex(node.Get<Dropdown>()->Index() + 1); }},
    };
    for (const auto& [name, change] : controls) {
        Node& control = *Scenes::FindNode(name);
        ButtonSoundEffect& sound = *control.InChildren<ButtonSoundEffect>();
        // Off and on again: a listener left behind by the first enabling would make two clicks of
        // one change.
        sound.SetEnabled(false);
        sound.SetEnabled(true);
        clicks = 0;
        change(control);
        game.RunFrames(2);
        EXPECT_EQ(clicks, 1) << name;
    }
}

TEST_F(Shell, ASnapshotDependencyThatCannotBeLoadedLeavesTheTransitionAsItWas) {
    WriteContent("templates/MoreMix.yaml", "AudioSnapshotTransition: {snapshots: [sounds/mix/Paused.yaml]}");
    WriteContent("templates/NoMix.yaml", "name: No mix");
    // The first asset adds its one snapshot to the one present. The second has no transition to
    // take any from, so the count stays at 1.
    const std::pair<const char*, size_t> cases[] = {{"templates/MoreMix.yaml", 2}, {"templates/NoMix.yaml", 1}};
    for (const auto& [asset, count] : cases) {
        LoadScene(fmt::format(R"(nodes:
          - name: Mix
            AudioSnapshotTransition: {{snapshots: [sounds/mix/Playing.yaml]}}
            AudioSnapshotTransitionDependency: {{asset: {}}})",
                              asset));
        game.RunFor(0.5);
        const std::vector<Ref<AudioSnapshotTransition>> mixes = Scenes::FindAll<AudioSnapshotTransition>();
        EXPECT_EQ(mixes.back()->snapshots.size(), count) << asset;
        // The transition's own snapshot stays in front, whether or not others were added.
        EXPECT_EQ(mixes.back()->snapshots.front()->AssetPath(), "sounds/mix/Playing.yaml");
        mixes.back()->GetNode().Destroy();
        game.RunFrames(1);
    }
}

TEST_F(Shell, TheLoadingScreenStandsStillWithoutGameTimeAndCleansUpOnceBeforeTheSetLoads) {
    StartGame();
    WriteContent("scenes/Extra.yaml", "nodes: []");
    int cleanings = 0;
    // Runs in the middle of the load, which is how the order is checked: memory is cleaned while
    // Extra is not there yet.
    const Subscription cleaned = SceneLoader::onLoadCleanedMemory.Subscribe([&] {
        ++cleanings;
        EXPECT_FALSE(Scenes::Named("Extra"));
    });
    SceneLoader& loader = *SceneLoader::instance;

    Time::SetScale(0);
    game.RunFrames(1);
    loader.LoadScenes({{"Extra"}}, 0, true, false);
    // Part of a name is enough to match.
    EXPECT_TRUE(loader.ContainsSceneToLoad("Ext") && !loader.ContainsSceneToLoad(SceneLoader::sceneNameMainMenu));
    // Two seconds pass with the time scale at 0, yet the fade does not begin and nothing is
    // cleaned.
    game.RunFor(2);
    EXPECT_EQ(loader.GetNode().Get<FadeGroup>()->alpha, 0);
    EXPECT_EQ(cleanings, 0);

    Time::SetScale(1);
    // Opaque once it has faded in, so that what lies beneath it is not drawn.
    game.RunFor(0.3);
    // Halfway through the fade, what lies beneath still shows and has to be drawn.
    EXPECT_FALSE(System::Get<RenderSystem>().isScreenCovered);
    game.RunFor(0.4);
    EXPECT_TRUE(System::Get<RenderSystem>().isScreenCovered);
    ASSERT_TRUE(game.RunUntil([&] { return !loader.IsBusy(); }, 10));
    // The flag must be cleared again at the end, or the scenes would stay undrawn.
    EXPECT_FALSE(System::Get<RenderSystem>().isScreenCovered);
    EXPECT_EQ(cleanings, 1);
    EXPECT_TRUE(Scenes::Named("Extra") && SceneLoader::IsMainMenuSceneLoaded());
    EXPECT_FALSE(loader.ContainsSceneToLoad("Ext"));
}

}  // namespace
}  // namespace vantrel
