/*
 * Drives downloadable packs at three levels: the player's dialogs, the clients that carry out a
 * download, and the store that checks and installs an archive. Packs come as zip files from a
 * delivery folder, and installed ones are kept under "packs" in the data folder, which the tests
 * prepare, block or inspect directly. Most tests bend the shared backend settings (speed, network,
 * faults, delivery folder), act, and then compare the dialog's text with what the manager and the
 * content files report. Settings, saves and prepared archives have to be in place before the game
 * or the common scene loads.
 */
#include "backends/Backends.h"
#include "backends/packs/LocalPackStore.h"
#include "engine/content/ContentFiles.h"
#include "engine/data/Zip.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "game/app/loading/SceneLoader.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/services/packs/CustomAssetManager.h"
#include "game/services/packs/clients/CustomAssetClientAssetBundlesAdapter.h"
#include "game/services/packs/clients/CustomAssetClientEditor.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

constexpr const char* RIM = "models/rims/Zephyr.glb";

std::filesystem::path Offered(const std::string& pack = "custom_rims") {
    return Application::GetPlatform().installFolder / "delivery" / (pack + ".zip");
}

class Packs : public GameTest {
protected:
    // The common scene is loaded first, as it brings the manager, and the short run gives the
    // dialog time to open.
    void Request(bool isMandatory = false) {
        LoadCommon();
        CustomAssetManager::instance->RequestPackDownload("custom_rims", isMandatory);
        game.RunFor(0.1);
    }
};

TEST_F(Packs, AreOfferedAtTheirOwnSizeCancelledDownloadedAndRemoved) {
    // A quarter of the archive each second makes the download last about four seconds, so the
    // cancel after one second lands in the middle of it.
    Backends::Settings().downloadBytesPerSecond = static_cast<int>(std::filesystem::file_size(Offered()) / 4);
    Request();
    Play(fmt::format("expect-text \"Download size: {:.2f} MB\"", std::filesystem::file_size(Offered()) / 1048576.0));
    // Ten seconds is longer than the whole download needs, so one that went on behind the closed
    // dialog would have installed the rim by then.
    Play(R"(tap packs.download
            wait 1
            expect-text "% ("
            tap common.cancel
            wait 10
            expect-text "Download size")");
    EXPECT_FALSE(ContentFiles::Exists(RIM));

    Play("tap packs.download\nwait-for packs.completed\ntap common.ok");
    EXPECT_TRUE(ContentFiles::Exists(RIM));
    EXPECT_TRUE(CustomAssetManager::instance->IsPackDownloaded("custom_rims"));
    EXPECT_FALSE(CustomAssetManager::instance->IsPackDownloaded("racing_cars"));

    CustomAssetManager::instance->RemoveAllAssetPacks();
    EXPECT_FALSE(ContentFiles::Exists(RIM) || CustomAssetManager::instance->IsPackDownloaded("custom_rims"));
    // is_empty throws for a path that does not exist, so the folder itself has to outlive the
    // removal of its packs.
    EXPECT_TRUE(std::filesystem::is_empty(Application::DataFolder() / "packs"));
}

TEST_F(Packs, EachFailureShowsItsReasonAndCanBeTriedAgain) {
    Play("backends \"network: None\"");
    Request(true);
    Play("expect-text \"check your connection\"");
    // A mandatory pack offers no button to close its dialog.
    EXPECT_FALSE(Scenes::FindNode("Pack download/Dialog/Window/Header/Close"));

    // A file in the place of the folder leaves room on the disk, but none for the pack.
    Files::Write(Application::DataFolder() / "packs", "");
    game.ExpectError("cannot be stored");
    // Each row goes one obstacle further: mobile data is refused, then the store fails, and at
    // last the transfer works but the archive cannot be written.
    const std::pair<const char*, const char*> cases[] = {
        {"{network: Mobile, allowsMobileData: false}", "could not be completed"},
        {"{network: Wifi, faults: {DownloadPacks: Fail}}", "check your connection"},
        {"{faults: {}}", "cannot be saved on this device"},
    };
    for (const auto& [settings, reason] : cases) {
        Play(fmt::format("backends \"{}\"\ntap packs.tryAgain\nwait-for packs.download\ntap packs.download", settings));
        Play(fmt::format("wait-for packs.tryAgain\nexpect-text \"{}\"\ncheck-text", reason));
    }

    // With the file gone the store can make its folder, and the same dialog leads on to a finished
    // download.
    std::filesystem::remove(Application::DataFolder() / "packs");
    Play(R"(backends "{network: Mobile, allowsMobileData: true}"
            tap packs.tryAgain
            wait-for packs.download
            tap packs.download
            wait-for packs.completed)");
}

/// Ways in which what arrives is not the pack that the game was built with.
std::string Bent(const std::string& good) {
    std::string archive = good;
    archive[archive.size() / 2] ^= 1;
    return archive;
}
// Keeps the first nine tenths: 1000 bytes become 900.
std::string CutShort(const std::string& archive) {
    return archive.substr(0, archive.size() * 9 / 10);
}
// The argument goes unused; it is there so that each kind of damage has the same signature and
// fits into one list.
std::string OtherContent(const std::string&) {
    return Files::Read(Offered("classic_cars"));
}
/// Whole, and of the right files, but not what the catalogue says: an edited or older pack.
std::string Rebuilt(const std::string&) {
    return Zip::Pack({{RIM, "an older rim"}});
}

TEST_F(Packs, TheStoreTakesAPackOnlyWhenItArrivesWholeAndAsTheCatalogueSaysAndRefusesNamesThatAreNotPlain) {
    const std::string good = Files::Read(Offered()), old = Rebuilt(good);
    const std::filesystem::path offer = scratch.Path() / "offer", installed = scratch.Path() / "packs/custom_rims.zip";
    // Lies one level above the store's folder, exactly where "../outside" would lead if the name
    // were joined to the path unchecked.
    Files::Write(scratch.Path() / "outside.zip", good);
    LocalPackStore store(offer, installed.parent_path());
    // Also demands that an answer is still open when the call returns, so callers cannot come to
    // rely on an immediate result. An empty string means success.
    const auto finish = [&](const auto& answer) {
        EXPECT_FALSE(answer.IsDone());
        EXPECT_TRUE(game.RunUntil([&] { return answer.IsDone(); }, 5));
        return answer.Error();
    };

    game.ExpectError("The pack custom_rims has arrived damaged");
    for (const auto& damage : {Bent, CutShort, OtherContent, Rebuilt}) {
        Files::Write(offer / "custom_rims.zip", damage(good));
        EXPECT_EQ(finish(store.Download({"custom_rims"})), "PackDamaged");
        EXPECT_FALSE(store.InstallPath("custom_rims"));

        // The same damage again, now over an installed pack: the update has to fail and leave the
        // old archive byte for byte.
        Files::Write(installed, old);
        EXPECT_EQ(finish(store.Update({"custom_rims"})), "custom_rims was not updated");
        EXPECT_TRUE(Files::Read(installed) == old);
        // The next round's download must start with nothing installed, or InstallPath would find
        // this pack.
        std::filesystem::remove(installed);
    }
    Files::Write(installed, old);
    Files::Write(offer / "custom_rims.zip", good);
    EXPECT_EQ(finish(store.CheckForUpdates()), "");
    EXPECT_EQ(finish(store.Update({"custom_rims"})), "");
    EXPECT_TRUE(Files::Read(installed) == good);
    // No temporary file may stay beside the pack once it has been replaced.
    EXPECT_FALSE(std::filesystem::exists(installed.string() + ".tmp"));

    for (const auto& [name, error] : {std::pair{"../outside", "InvalidRequest"}, {"absent", "PackUnavailable"}}) {
        EXPECT_EQ(finish(store.Download({name})), error);
        EXPECT_FALSE(store.InstallPath(name));
    }
    // Remove is held to the same rule for names as Download, and the file outside the folder shows
    // it.
    store.Remove("../outside");
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "outside.zip"));
}

TEST_F(Packs, AnUpdateThatArrivesDamagedLeavesTheInstalledPackServing) {
    Files::Write(scratch.Path() / "offer/custom_rims.zip", OtherContent(""));
    Backends::Settings().deliveryFolder = scratch.Path() / "offer";
    // An older pack is already installed when the common scene loads, which sets off an update
    // from the offer above.
    Files::Write(Application::DataFolder() / "packs/custom_rims.zip", Rebuilt(""));
    game.ExpectError("The pack custom_rims has arrived damaged");
    LoadCommon();
    EXPECT_TRUE(CustomAssetManager::instance->IsPackDownloaded("custom_rims"));
    EXPECT_EQ(ContentFiles::Read(RIM), "an older rim");
    EXPECT_FALSE(ContentFiles::Exists("models/cars/tarn.glb"));
}

TEST_F(Packs, EveryClientEndsItsDownloadAndTheBundleAdapterKeepsAFailure) {
    // Subscribes before it starts the download, so that even an immediate end is seen. The event
    // has to come after a failure too, or the wait runs out.
    const auto download = [&](ICustomAssetClient& client) {
        bool isFinished = false;
        const Subscription finish = ICustomAssetClient::onDownloadFinished.Subscribe([&] { isFinished = true; });
        const auto request = client.DownloadAssetPack(CustomAssetInventory::instance().GetPackWithName("custom_rims"));
        EXPECT_TRUE(game.RunUntil([&] { return isFinished; }, 10));
        return request;
    };
    Node& node = Node::Create("Clients");
    EXPECT_TRUE(download(node.Add<CustomAssetClientEditor>()).AreAllPacksDownloaded());
    EXPECT_TRUE(download(node.Add<CustomAssetClientIOS>()).AreAllPacksDownloaded());

    // One adapter serves both attempts, which shows that a failure is kept in its own request and
    // does not spoil the next download.
    ICustomAssetClient& adapter = node.Add<CustomAssetClientAssetBundlesAdapter>();
    Play("backends \"faults: {DownloadPacks: Fail}\"");
    const CustomAssetDownloadRequest failed = download(adapter);
    EXPECT_FALSE(failed.AreAllPacksDownloaded());
    EXPECT_EQ(failed.GetError(), CustomAssetPackStatus::Error::InternalError);
    Play("backends \"faults: {}\"");
    EXPECT_TRUE(download(adapter).AreAllPacksDownloaded() && ContentFiles::Exists(RIM));
}

// Must run before the launch: the owned car is what makes the start need the racing pack.
void OwnACarOfTheRacingPack() {
    const auto car = SaveCarConfig::Load("tarn", true, PrivateCopy);
    car->purchased = true;
    car->Save();
}

// Leaves the archive as it is, for the case in which only the place on the disk is at fault.
std::string Whole(const std::string& good) {
    return good;
}

/// A start for a player whose car lives in a pack that cannot be had, and the way the player leaves the dialog.
struct DeadEnd {
    const char* name;
    // Turns the good archive into the one that is offered.
    std::string (*delivered)(const std::string& good);
    bool isFolderInItsPlace;
    const char* reason;
    // Playtest commands, possibly several lines, that are spliced into the script once the reason
    // is showing.
    const char* leave;
};

class PackAtStart : public GameTest, public testing::WithParamInterface<DeadEnd> {};

TEST_P(PackAtStart, SaysWhatWentWrongAndLetsThePlayerPlayOnWithWhatIsInstalled) {
    OwnACarOfTheRacingPack();
    const std::filesystem::path offer = scratch.Path() / "offer";
    // Copies the whole delivery folder, so that the other packs stay good and just the racing pack
    // is replaced.
    std::filesystem::copy(Offered().parent_path(), offer);
    Files::Write(offer / "racing_cars.zip", GetParam().delivered(Files::Read(offer / "racing_cars.zip")));
    Backends::Settings().deliveryFolder = offer;
    if (GetParam().isFolderInItsPlace) {
        // A folder bearing the archive's name cannot be overwritten by a file, so a sound download
        // still fails to install.
        std::filesystem::create_directories(Application::DataFolder() / "packs/racing_cars.zip");
        game.ExpectError("The pack racing_cars cannot be stored");
    } else {
        game.ExpectError("The pack racing_cars has arrived damaged");
    }

    game.Launch();
    Play(R"(wait-for packs.download
            tap packs.download
            wait-for packs.tryAgain
            check-text)");
    Play(fmt::format("expect-text \"{}\"\n{}\nwait-loaded", GetParam().reason, GetParam().leave));
    EXPECT_TRUE(SceneLoader::IsMainMenuSceneLoaded());
    // One bad pack must not cost the player the others that came in the same download.
    EXPECT_TRUE(CustomAssetManager::instance->IsPackDownloaded("classic_cars"));
    EXPECT_FALSE(CustomAssetManager::instance->IsPackDownloaded("racing_cars"));
    EXPECT_FALSE(ContentFiles::Exists("models/cars/tarn.glb"));
}

// The third case leaves from the offer, after a new try, and the others leave from the failure
// itself. The names become parts of test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Packs, PackAtStart,
    testing::Values(DeadEnd{"Damaged", Bent, false, "is damaged or is not the right content", "press Escape"},
                    DeadEnd{"CutShort", CutShort, false, "is damaged or is not the right content", "tap packs.playOn"},
                    DeadEnd{"OfOtherContent", OtherContent, false, "is damaged or is not the right content",
                            "tap packs.tryAgain\nwait-for packs.download\ntap packs.playOn"},
                    DeadEnd{"FolderInItsPlace", Whole, true, "cannot be saved on this device", "press Escape"}),
    [](const testing::TestParamInfo<DeadEnd>& info) { return std::string(info.param.name); });

TEST_F(Packs, ADownloadThatStallsAtStartIsLeftWithTheBackKey) {
    OwnACarOfTheRacingPack();
    uintmax_t size = 0;
    // The start fetches every pack on offer, so the speed comes from their total: a tenth each
    // second means ten seconds. After 9.15 seconds about 91.5% has arrived, shown as 91%, and
    // twenty stalled seconds later the figure must be the same.
    for (const auto& pack : std::filesystem::directory_iterator(Offered().parent_path())) size += pack.file_size();
    Backends::Settings().downloadBytesPerSecond = static_cast<int>(size / 10);

    game.Launch();
    Play(R"(wait-for packs.download
            tap packs.download
            wait 9.15
            backends "faults: {DownloadPacks: Stall}"
            wait 20
            expect-text "91% ("
            press Escape
            wait-for packs.playOn
            wait 1
            press Escape
            wait-loaded)");
    EXPECT_TRUE(SceneLoader::IsMainMenuSceneLoaded());
    EXPECT_FALSE(CustomAssetManager::instance->IsPackDownloaded("racing_cars"));
}

TEST_F(Packs, AStoreThatNeverAnswersAtStartIsLeftWithPlayOn) {
    OwnACarOfTheRacingPack();
    // Set before the launch, as the stalled query is the first thing the start waits for. Without
    // an answer no download can be offered, yet playing on has to work.
    Play("backends \"faults: {QueryPacks: Stall}\"");
    game.Launch();
    Play(R"(wait-for packs.request
            wait 30
            expect-no-text packs.download
            tap packs.playOn
            wait-loaded)");
    EXPECT_TRUE(SceneLoader::IsMainMenuSceneLoaded());
}

}  // namespace
}  // namespace vantrel
