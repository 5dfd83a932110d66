/*
 * Works the settings screen, its developer tools, the pause and the frame counter as a player
 * would, then checks both the engine's state and the saved record. Scripts of taps and slides go
 * through Play to the fixture's game, and Open has to come after StartGame because it looks the
 * screen up in the loaded scenes. Several values under test are static and outlive a game, so the
 * restart test resets the units itself before it launches a second driver on the same data folder.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Languages.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Dropdown.h"
#include "game/app/developer/UITestDeviceCanvas.h"
#include "game/app/settings/InputControllerManager.h"
#include "game/app/settings/UISettings.h"
#include "game/app/shell/GamePause.h"
#include "game/app/sound/AudioManager.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/player/SaveSettings.h"
#include "game/services/ads/AdManager.h"
#include "game/world/graphics/GraphicsAntiAliasing.h"
#include "game/world/graphics/post/CameraPostPro.h"
#include "kit/culling/LayerCulling.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

// Adds the opening of the settings screen to the game fixture. A test starts the game itself, so
// that it can set up backends or saved data first.
class SettingsScreen : public GameTest {
protected:
    UISettings& Open() {
        UISettings& screen = *Scenes::Find<UISettings>();
        screen.Enable(true);
        // Gives the screen time to open before a script taps on it.
        game.RunFor(0.6);
        return screen;
    }
};

TEST_F(SettingsScreen, ChoicesAreSavedAndTakeEffect) {
    StartGame();
    Open();
    // Imperial is tapped before Metric and HP before PS, so the last choice has to win. The script
    // stays on one tab until it taps the next, so the order of the lines matters.
    Play(R"(expect-no-text settings.developer
            slide "Master volume" 0.5
            slide "Music volume" 0
            tap Imperial
            tap Metric
            tap HP
            tap PS
            tap settings.controls
            tap settings.wheel
            tap settings.graphics
            tap Anti-aliasing/Control
            tap x4
            tap "Frame rate/Control"
            tap 30
            tap Resolution/Control
            tap Low
            tap Glow/Control)");
    EXPECT_NEAR(Audio::Volume(), 0.5, 0.02);
    EXPECT_NEAR(Scenes::Find<MusicController>()->audioSource->volume, 0, 0.02);
    EXPECT_EQ(UnitsWeight::defaultType, UnitsWeight::Type::Metric);
    EXPECT_EQ(UnitsPower::defaultType, UnitsPower::Type::PS);
    EXPECT_EQ(Rendering::AntiAliasing(), 4);
    // The choice of 30 sets a target of 35, so the label and the engine's number differ.
    EXPECT_EQ(Application::targetFrameRate, 35);

    // Read back from the record, not from the screen, to show that the choices were saved without
    // a separate confirmation.
    const auto saved = SaveSettings::Load(ReadOnly);
    EXPECT_EQ(saved->controllerType, ControllerType::SteeringWheel);
    EXPECT_EQ(saved->graphicsResolution, 0.707f);
    EXPECT_FALSE(saved->graphicsGlow);
}

TEST_F(SettingsScreen, EveryChoiceTakesEffectAgainAfterARestart) {
    StartGame();
    Open();
    // A first start in English chose imperial units. Each switch is turned from its first-start default.
    const SaveSettings first = *SaveSettings::Load(ReadOnly);
    Play(R"(slide "Master volume" 0.4
            slide "Music volume" 0.2
            tap "Speed units/Control"
            tap Metric
            tap "Power units/Control"
            tap PS
            tap "Torque units/Control"
            tap Nm
            tap settings.controls
            tap settings.tilt
            tap settings.graphics
            tap Resolution/Control
            tap Low
            tap "View distance/Control"
            tap High
            tap Anti-aliasing/Control
            tap x2
            tap "Frame rate/Control"
            tap 30
            tap Shadows/Control
            tap "Motion blur/Control"
            tap Fringes/Control
            tap Glow/Control
            tap "Lens flare/Control"
            tap settings.general
            tap Language/Control
            tap Español)");
    // The first game has to be over before a second driver opens the same data folder.
    game.Stop();
    // Static values survive the stop. Set to the opposite of what was chosen, they can pass the
    // checks below only if the new launch applies the saved record.
    UnitsDistance::defaultType = UnitsDistance::Type::Imperial;
    UnitsSpeed::defaultType = UnitsSpeed::Type::Imperial;
    UnitsWeight::defaultType = UnitsWeight::Type::Imperial;
    UnitsPower::defaultType = UnitsPower::Type::HP;
    UnitsTorque::defaultType = UnitsTorque::Type::FtLbs;

    GameDriver::Options options;
    // The only thing handed from the first run to the second is the folder with its saves.
    options.dataFolder = game.GetOptions().dataFolder;
    GameDriver again(options);
    // Play would address the fixture's own game, so lines for the second driver go through this.
    const auto play = [&again](std::string_view line) { Verb::RunLine(again, line); };
    again.Launch();
    play("wait-loaded");
    EXPECT_NEAR(Audio::Volume(), 0.4, 0.02);
    EXPECT_NEAR(Scenes::Find<MusicController>()->audioSource->volume, 0.2, 0.02);
    EXPECT_EQ(Languages::Selected().code, "es");
    EXPECT_EQ(UnitsDistance::defaultType, UnitsDistance::Type::Metric);
    EXPECT_EQ(UnitsSpeed::defaultType, UnitsSpeed::Type::Metric);
    EXPECT_EQ(UnitsWeight::defaultType, UnitsWeight::Type::Metric);
    EXPECT_EQ(UnitsPower::defaultType, UnitsPower::Type::PS);
    EXPECT_EQ(UnitsTorque::defaultType, UnitsTorque::Type::Nm);
    EXPECT_EQ(Rendering::AntiAliasing(), 2);
    EXPECT_EQ(Application::targetFrameRate, 35);

    play("mission lakeside_free_roam");
    // Looked up only after the mission has been started, as the values below belong to its camera
    // and sun.
    const Ref<CameraPostPro> post = Scenes::Find<CameraPostPro>();
    ASSERT_TRUE(post);
    EXPECT_FLOAT_EQ(post->resolutionScale, 0.707f);
    // Each switch was tapped once, so the expected value is the reverse of the first start's,
    // whatever that default is.
    EXPECT_EQ(post->enableRadialBlur, !first.graphicsMotionBlur);
    EXPECT_EQ(post->enableChromaticAberration, !first.graphicsChromaticAberration);
    EXPECT_EQ(post->enableGlow, !first.graphicsGlow);
    EXPECT_EQ(post->enableLensFlare, !first.graphicsLensFlare);
    EXPECT_EQ(Sun::Current()->castsShadows, !first.graphicsGlow);
    EXPECT_FLOAT_EQ(Camera::Main()->Get<LayerCulling>()->qualityMultiplier, 1.5f);
    EXPECT_TRUE(Scenes::Find<InputControllerManager>()->controllerGyroscope->IsActiveSelf());

    // A cloud sync restarts the game, which the pause menu does not offer.
    for (const char* line : {"press Escape", "wait 0.5", "tap \"Open settings\"", "wait 0.6", "tap settings.content",
                             "expect-text settings.removePacks", "expect-no-text settings.sync"}) {
        play(line);
    }
    // The second driver is not the fixture's, so its problems are turned into failures here.
    for (const std::string& problem : again.Problems()) ADD_FAILURE() << problem;
}

// Saved values need not match a choice in the lists. The nearest one is shown, but the record
// changes only when the player picks something.
TEST_F(SettingsScreen, ShowsTheNearestChoiceAndLeavesTheRecordAlone) {
    StartGame();
    using enum GraphicsAntiAliasing;
    const struct {
        float resolution, viewDistance;
        int maxFPS;
        GraphicsAntiAliasing antiAliasing;
        std::vector<std::string> shown;  ///< Resolution, view distance, frame rate, anti-aliasing.
    } cases[] = {
        {0.9f, 1.25f, 45, X4, {"Medium", "High", "30", "x4"}},
        {0.5f, 0.74f, 50, None, {"Low", "Low", "60", "Off"}},
    };
    for (const auto& c : cases) {
        // Edited as a private copy, which becomes the record at Save. It must be saved before
        // Open, which is when the lists have to reflect it.
        const auto settings = SaveSettings::Load(PrivateCopy);
        settings->graphicsResolution = c.resolution;
        settings->graphicsViewDistance = c.viewDistance;
        settings->graphicsMaxFPS = c.maxFPS;
        settings->graphicsAntiAliasing = c.antiAliasing;
        settings->Save();

        UISettings& screen = Open();
        const std::vector<std::string> shown{
            screen.graphicsResolutionDropdown->SelectedText(), screen.graphicsViewDistanceDropdown->SelectedText(),
            screen.graphicsMaxFrameRateDropdown->SelectedText(), screen.graphicsAntialiasingDropdown->SelectedText()};
        EXPECT_EQ(shown, c.shown);
        // Medium stands for 0.836, so a screen that wrote back what it shows would have replaced
        // 0.9.
        EXPECT_EQ(SaveSettings::Load(ReadOnly)->graphicsResolution, c.resolution);
        // Closed again, so that the next case opens the screen afresh with its own record.
        screen.Enable(false);
    }

    const UISettings& screen = Open();
    EXPECT_THAT(screen.powerUnitsDropdown->Options(), testing::ElementsAre("HP", "KW", "PS"));
    Play("tap settings.graphics\ntap Resolution/Control\ntap Medium");
    // A choice the player does make is written, with its exact value.
    EXPECT_EQ(SaveSettings::Load(ReadOnly)->graphicsResolution, 0.836f);
}

TEST_F(SettingsScreen, TheBackKeyClosesTheNewestPanelAndNotTwoInAHurry) {
    StartGame();
    const UISettings& screen = Open();
    // The first Escape closes the packs panel. The second follows at once and is ignored, so the
    // settings stay open until a press after the 0.6 s wait.
    Play(R"(tap settings.content
            tap packs.download
            wait 0.2
            press Escape
            expect-no-text packs.request
            press Escape)");
    EXPECT_TRUE(screen.root->IsActive());
    Play("wait 0.6\npress Escape");
    EXPECT_FALSE(screen.root->IsActive());
}

TEST_F(SettingsScreen, ATestDeviceGetsTheDeveloperTabAndThePanel) {
    // The device's own identifier is among the test devices, which is what brings up the developer
    // tab. It is set before the game starts.
    Play("backends \"{advertisingId: mine, testDevices: [other, mine]}\"");
    StartGame();
    // The layer switch needs a main camera to act on, so one is made if the menu has none.
    if (!Camera::Main()) Node::Create("Camera").Add<Camera>().isMain = true;
    // With all layers on, the first switch in the panel has something to turn off, which the check
    // on layer 0 then sees.
    Camera::Main()->layers = LayerSet::All();
    Open();
    Play(R"(tap settings.developer
            check-text
            tap "Add currency"
            tap "Buy all cars"
            tap "Frame rate"
            wait-for 60
            tap "Test panel"
            tap Tools/Open
            tap Layers/Viewport/Content/TestDeviceSwitch/Switch
            tap Tools/Open)");
    EXPECT_FALSE(Camera::Main()->layers.Contains(0));
    // The button toggles, and a scale as small as 0.005 already counts as stopped: it goes back to
    // 1, while 0.5 goes to 0.
    for (const auto& [before, after] : {std::pair{0.005f, 1.f}, {0.5f, 0.f}}) {
        Time::SetScale(before);
        Play("tap \"Stop time\"");
        EXPECT_EQ(Time::Scale(), after);
    }
    // The last turn of the loop left time stopped.
    Time::SetScale(1);
    EXPECT_EQ(CurrencyManager::GetHardCoins().quantity, 10000);
    EXPECT_TRUE(SaveCarConfig::Load("ixion", false, ReadOnly)->purchased);

    Play("tap \"Delete saved game\"");
    EXPECT_TRUE(Application::IsQuitting());
    // The folder is examined after the game has stopped, so a save written on the way out would be
    // found too.
    game.Stop();
    for (const auto& file : std::filesystem::directory_iterator(game.GetOptions().dataFolder)) {
        EXPECT_NE(file.path().extension(), ".sav") << file;
    }
}

// The developer tab's interstitial test shows one when the build has an interstitial unit, and gives up at the first
// refusal when it has none, rather than waiting for ever.
class InterstitialTest : public SettingsScreen, public testing::WithParamInterface<bool> {};

TEST_P(InterstitialTest, ShowsOneOrSaysThatThereIsNone) {
    const bool hasUnit = GetParam();
    Play("backends \"{advertisingId: mine, testDevices: [mine]}\"");
    if (hasUnit) Play("backends \"interstitialUnit: house-interstitial\"");
    StartGame();
    // The test button is of use only once the adverts are ready, so the tap waits for that.
    ASSERT_TRUE(game.RunUntil([] { return AdManager::instance->IsInitialized(); }, 10));
    Open();
    Play("tap settings.developer\ntap Interstitial");
    if (hasUnit) {
        Play("wait-node \"House advert/Advert\" 10\nadvert watch");
        EXPECT_EQ(AdManager::instance->lastInterstitialIdent(), "Debug");
    } else {
        // The log line must appear within the limit, which shows that the wait for an advert has
        // ended.
        Play("wait-log \"The network has no interstitial to show\" 10");
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsScreen, InterstitialTest, testing::Bool());

TEST_F(SettingsScreen, TheLogWindowShowsALongTextOverEverythingUntilItIsClosed) {
    StartGame();
    std::string text;
    for (int line = 1; line <= 60; ++line)
        text += fmt::format("[CloudSaveClient] Line {} of what the client says\n", line);
    UILogWindow::onShowLogRequested(text);
    Play(R"(expect-text "Line 60 of"
            check-text
            tap Log/Header/Back
            expect-no-text "Line 1 of")");
}

// Pauses once in full to show that time does stop, then pauses and resumes within a single frame.
TEST_F(SettingsScreen, ResumingBeforeThePauseHasBittenLeavesTimeRunning) {
    LoadScene(R"(nodes:
      - GamePause: {audioSnapshotOnEnterPause: In, audioSnapshotOnExitPause: Out}
        children: [{name: In, active: false}, {name: Out, active: false}])");
    GamePause& pause = *Scenes::Find<GamePause>();
    pause.EnablePause();
    game.RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    // No frame runs between the two calls, so a stop that is still pending must not take hold
    // after the resume.
    pause.EnablePause();
    pause.DisablePause();
    game.RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

struct FrameRateCase {
    double frameSeconds;
    const char* shown;
    Color color;
};

class FrameCounter : public EngineTest, public testing::WithParamInterface<FrameRateCase> {
protected:
    // GetParam is static, so it can be used here although the engine base is constructed before
    // the parameter interface.
    FrameCounter() : EngineTest({.frameDuration = GetParam().frameSeconds}) {}
};

// Rounding up shows at 0.045 s a frame: 22.2 a second reads as 23.
TEST_P(FrameCounter, RoundsTheRateUpAndColoursItByHowGoodItIs) {
    LoadScene("nodes: [{Canvas: {}, children: [{name: Counter, Label: {style: Hud}, FpsGUI: {label: .}}]}]");
    game.RunFrames(3);
    const Label& label = *Scenes::FindNode("Counter")->Get<Label>();
    EXPECT_EQ(label.Text(), GetParam().shown);
    EXPECT_EQ(label.color, GetParam().color);
}

// Red at 10, orange at 20 and 23, and green from the case at 30.
INSTANTIATE_TEST_SUITE_P(Rates, FrameCounter,
                         testing::Values(FrameRateCase{0.1, "10", {1, 0, 0}}, FrameRateCase{0.05, "20", {1, 0.5f, 0}},
                                         FrameRateCase{0.045, "23", {1, 0.5f, 0}},
                                         FrameRateCase{1.0 / 30, "30", {0, 1, 0}}));

}  // namespace
}  // namespace vantrel
