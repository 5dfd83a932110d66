/*
 * Runs the game's start-up inside the test process and checks the way from launch to the main
 * menu, including restarts, failing services, damaged or retired content and the keys in crash
 * reports. Saves and faults that start-up must meet are put in place before the game is launched.
 * Play carries out script lines that wait for a scene, a log line or a widget, while RunFor and
 * SpendInBackground move time on.
 */
#include <csignal>

#include "backends/Backends.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "game/app/loading/SceneLoader.h"
#include "game/app/loading/Splash.h"
#include "game/app/shell/Common.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarCustomizationPurchase.h"
#include "game/save/player/SavePlayer.h"
#include "game/save/player/SaveSettings.h"
#include "game/services/crash/CrashReportCustomKey.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

using StartUp = GameTest;
using testing::ElementsAre;

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::Loaded()) names.push_back(scene->Name());
    return names;
}

// The time spent in the background decides between going on and starting over: 59 keeps the main
// menu, 62 leads back to a lone Splash scene.
TEST_F(StartUp, AFirstRunIsSetUpOnceEvenIfTheGameRestartsInTheSameProcess) {
    game.Launch();
    Play("wait-log \"Checking configs\"");
    EXPECT_FALSE(SaveCarConfig::Load("pika", false, ReadOnly)->claimed);
    Play("wait-loaded");
    EXPECT_THAT(SceneNames(), ElementsAre("Splash", "FBX_Garage", "MainMenu"));
    EXPECT_EQ(UnitsSpeed::defaultType, UnitsSpeed::Type::Imperial);
    EXPECT_EQ(SavePlayer::Load(ReadOnly)->buildVersion.CompareTo(BuildVersion::GetAppVersion()), 0);

    const auto settings = SaveSettings::Load(PrivateCopy);
    EXPECT_FALSE(settings->graphicsLensFlare || settings->graphicsDynamicShadows);
    EXPECT_EQ(settings->graphicsAntiAliasing, GraphicsAntiAliasing::None);
    EXPECT_EQ(settings->graphicsMaxFPS, 60);
    EXPECT_EQ(settings->unitsTorqueType, UnitsTorque::Type::FtLbs);
    // Set-up left the lens flare off and the car unclaimed, so both are flipped and saved here. If
    // the restart repeated the first-run set-up, they would be back at their old values below.
    settings->graphicsLensFlare = true;
    settings->Save();
    const auto car = SaveCarConfig::Load("pika", true, PrivateCopy);
    car->claimed = true;
    car->Save();

    game.SpendInBackground(59);
    EXPECT_TRUE(SceneLoader::IsMainMenuSceneLoaded());
    Time::SetScale(0);
    Audio::SetPaused(true);
    game.SpendInBackground(62);
    EXPECT_THAT(SceneNames(), ElementsAre("Splash"));
    Play("wait-loaded");
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_TRUE(SaveSettings::Load(ReadOnly)->graphicsLensFlare);
    EXPECT_TRUE(SaveCarConfig::Load("pika", false, ReadOnly)->claimed);
    EXPECT_EQ(Scenes::FindAll<Common>(Inactive::Include).size(), 1);
}

TEST_F(StartUp, ARestartInTheMiddleOfALoadEndsInOneMainMenu) {
    game.Launch();
    Play("wait-scene FBX_Garage");
    // The garage is in, but the main menu has not been waited for, so the restart meets a
    // half-done load. ElementsAre wants the exact list, so a scene loaded twice would fail.
    game.SpendInBackground(120);
    Play("wait-loaded");
    EXPECT_THAT(SceneNames(), ElementsAre("Splash", "FBX_Garage", "MainMenu"));
}

TEST_F(StartUp, GoesOnPastFailingServices) {
    Play("backends \"faults: {UpdateCatalog: Fail, StartCrashReporter: Fail}\"");
    for (const char* error : {"Failed to clear cache", "initialization failed", "Could not resolve"})
        game.ExpectError(error);
    StartGame();
    EXPECT_TRUE(SceneLoader::IsMainMenuSceneLoaded());
}

TEST_F(StartUp, AnOwnedCarWhosePackIsDamagedMustBeDownloadedAgain) {
    const auto car = SaveCarConfig::Load("tarn", true, PrivateCopy);
    car->purchased = true;
    car->Save();
    const std::string archive = Files::Read(Application::GetPlatform().installFolder / "delivery/racing_cars.zip");
    // A zip keeps its directory at the end, so half an archive is present as a file and yet can't
    // be opened.
    Files::Write(Application::DataFolder() / "packs/racing_cars.zip", archive.substr(0, archive.size() / 2));

    game.ExpectError("The pack racing_cars is damaged");
    game.Launch();
    Play(R"(wait-for packs.download
            tap packs.download
            wait-for packs.completed
            tap common.ok
            wait-loaded)");
    EXPECT_TRUE(CarInventory::instance().bodyworks->GetBodyworkByIdent("tarn")->customAsset.asset.IsAvailable());
}

TEST_F(StartUp, TheLoaderTakesOneRequestAtATimeAndFallsBackOnTheMainMenu) {
    StartGame();
    std::string story;
    const Subscription started = SceneLoader::onLoadStarted.Subscribe([&] { story += "started "; });
    // At the moment of cleaning, a scene named Empty comes first in the list, so the old scenes
    // are gone before the new ones arrive.
    const Subscription cleaned = SceneLoader::onLoadCleanedMemory.Subscribe([&] { story += SceneNames().at(0); });
    const Subscription finished = SceneLoader::onLoadFinished.Subscribe([&] { story += " finished"; });

    WriteContent("scenes/First.yaml", "nodes: []");
    WriteContent("scenes/Second.yaml", "nodes: []");
    // The two calls that follow come while this load is running and are dropped: the story holds a
    // single start, the menu stays out, and the loader is still busy after the load has finished.
    SceneLoader::instance->LoadScenes({{"First", {"scenes/First.yaml"}}, {"Second"}}, 1, false, true);
    SceneLoader::instance->LoadMainMenu();
    SceneLoader::instance->FadeOutAndExit();
    game.RunFor(5);
    EXPECT_EQ(story, "started Empty finished");
    EXPECT_THAT(SceneNames(), ElementsAre("First", "Second"));
    EXPECT_EQ(Scenes::Active().Name(), "Second");
    EXPECT_TRUE(SceneLoader::instance->IsBusy());
    // With the load finished, the same call now takes effect. It is given time to run because a
    // busy loader would turn away the next request.
    SceneLoader::instance->FadeOutAndExit();
    game.RunFor(0.7);

    game.ExpectError("Nowhere");
    // Nowhere can't be loaded, so the loader gives up the whole request, Second included, and
    // loads the main menu.
    SceneLoader::instance->LoadScenes({{"Nowhere"}, {"Second"}}, 0, false, true);
    Play("wait-loaded");
    EXPECT_THAT(SceneNames(), ElementsAre("FBX_Garage", "MainMenu"));
}

TEST_F(StartUp, RetiredTyresAreReplacedAndRefundedOnce) {
    SavePlayer().Save();
    const auto car = SaveCarConfig::Load("pika", true, PrivateCopy);
    // The exchange fits the retired tyre and hands back the one it replaces, which is the ident
    // the car must end up with.
    const std::string factoryTyre = std::exchange(car->config->model->frontWheel.tire.ident, "Crossply");
    car->Save();
    const auto purchases = SaveCarCustomizationPurchase::Load("pika", PrivateCopy);
    purchases->SetCustomizationPurchased("Crossply");
    purchases->Save();
    CarInventory::instance().wheels->oldTireIdents = {"Crossply", "Solid"};

    game.Launch();
    const Ref<SplashOldTiresRefund> refund = Scenes::Find<SplashOldTiresRefund>();
    // Both passes load their own copy of the player, and the balance is read after the second, so
    // a refund paid twice would show.
    for (int i = 0; i < 2; ++i) refund->CheckTiresRefund(*SavePlayer::Load(PrivateCopy));
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 1000);
    EXPECT_EQ(SaveCarConfig::Load("pika", false, ReadOnly)->config->model->frontWheel.tire.ident, factoryTyre);
    EXPECT_FALSE(refund->IsFinished());
}

TEST_F(StartUp, ACrashLeavesAReportWithTheLatestKeys) {
    for (const char* value : {"old", "new"}) CrashReportCustomKey::SetCustomKeySafe("Early", value);
    LoadCommon();
    // EXPECT_EXIT runs the abort in a child process, so the test lives on to read the file. Death
    // by SIGABRT is part of the check: writing the report must not swallow the signal.
    EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
    const std::string report = Files::Read(Application::DataFolder() / "crash-report.txt");
    EXPECT_THAT(report, testing::AllOf(testing::HasSubstr("Early: new\n"), testing::HasSubstr("Installer: local"),
                                       testing::ContainsRegex("Stack:\n.*vantrel-tests")));
}

TEST_F(StartUp, ACrashReportTellsWhetherScenesWereBeingLoaded) {
    StartGame();
    const auto report = [] {
        EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
        return Files::Read(Application::DataFolder() / "crash-report.txt");
    };
    SceneLoader::instance->LoadMainMenu();
    game.RunFor(0.3);
    EXPECT_THAT(report(), testing::AllOf(testing::HasSubstr("SceneLoader is loading: true\n"),
                                         testing::HasSubstr("SceneLoader scenes: FBX_Garage, MainMenu\n")));
    ASSERT_TRUE(game.RunUntil([] { return !SceneLoader::instance->IsBusy(); }, 10));
    EXPECT_THAT(report(), testing::HasSubstr("SceneLoader is loading: false\n"));
}

/// What a crash now would leave in its report.
std::string ReportOfACrash() {
    EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
    return Files::Read(Application::DataFolder() / "crash-report.txt");
}

TEST_F(StartUp, AKeyPlacedInASceneIsSetAndClearedAsItsFlagsSay) {
    LoadCommon();
    // A relies on the defaults, which set the key on enabling. B sets it on start instead, C does
    // neither and must leave no trace, and D also removes its key on disabling.
    LoadScene(R"(nodes:
      - name: Keys
        children:
          - {name: A, CrashReportCustomKey: {key: Enabled, value: "yes"}}
          - {name: B, CrashReportCustomKey: {key: Started, value: "yes", setOnStart: true, setOnEnable: false}}
          - {name: C, CrashReportCustomKey: {key: Never, value: "yes", setOnEnable: false}}
          - {name: D, CrashReportCustomKey: {key: Removed, value: "yes", removeOnDisable: true}})");
    game.RunFor(0.5);
    const std::string set = ReportOfACrash();
    for (const char* line : {"Enabled: yes\n", "Started: yes\n", "Removed: yes\n"})
        EXPECT_THAT(set, testing::HasSubstr(line));
    EXPECT_THAT(set, testing::Not(testing::HasSubstr("Never")));

    // Switching off the parent disables all four nodes. Removal empties the value of D but keeps
    // its line, while A and B stay set.
    Scenes::FindNode("Keys")->SetActive(false);
    game.RunFor(0.1);
    const std::string cleared = ReportOfACrash();
    for (const char* line : {"Enabled: yes\n", "Started: yes\n", "Removed: \n"})
        EXPECT_THAT(cleared, testing::HasSubstr(line));
}

TEST_F(StartUp, ACrashReportNamesTheStageBeingDriven) {
    StartGame();
    Play("mission lakeside_free_roam\nwait-started");
    EXPECT_THAT(ReportOfACrash(), testing::HasSubstr("Stage: Lakeside\n"));
    SceneLoader::instance->LoadMainMenu();
    ASSERT_TRUE(
        game.RunUntil([] { return SceneLoader::IsMainMenuSceneLoaded() && !SceneLoader::instance->IsBusy(); }, 20));
    EXPECT_THAT(ReportOfACrash(), testing::HasSubstr("Stage: \n"));
}

}  // namespace
}  // namespace vantrel
