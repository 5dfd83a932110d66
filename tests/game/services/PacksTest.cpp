#include "backends/Backends.h"
#include "backends/packs/LocalPackStore.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "game/services/packs/CustomAssetManager.h"
#include "game/services/packs/clients/CustomAssetClientAssetBundlesAdapter.h"
#include "game/services/packs/clients/CustomAssetClientEditor.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

constexpr const char* RIM = "models/rims/Zephyr.glb";

class Packs : public GameTest {
protected:
    static std::filesystem::path Offered() {
        return Application::GetPlatform().installFolder / "delivery/custom_rims.zip";
    }

    void Request(bool isMandatory = false) {
        LoadCommon();
        CustomAssetManager::instance->RequestPackDownload("custom_rims", isMandatory);
        game.RunFor(0.1);
    }
};

TEST_F(Packs, AreOfferedAtTheirOwnSizeCancelledDownloadedAndRemoved) {
    Backends::Settings().downloadBytesPerSecond = static_cast<int>(std::filesystem::file_size(Offered()) / 4);
    Request();
    Play(fmt::format("expect-text \"Download size: {:.2f} MB\"", std::filesystem::file_size(Offered()) / 1048576.0));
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
    EXPECT_TRUE(std::filesystem::is_empty(Application::DataFolder() / "packs"));
}

TEST_F(Packs, EachFailureShowsItsReasonAndCanBeTriedAgain) {
    Play("backends \"network: None\"");
    Request(true);
    Play("expect-text \"check your connection\"");
    EXPECT_FALSE(Scenes::FindNode("Pack download/Dialog/Window/Header/Close"));

    // A file in the place of the folder stands for a full disk.
    Files::Write(Application::DataFolder() / "packs", "");
    game.ExpectError("cannot be stored");
    const std::pair<const char*, const char*> cases[] = {
        {"{network: Mobile, allowsMobileData: false}", "could not be completed"},
        {"{network: Wifi, faults: {DownloadPacks: Fail}}", "check your connection"},
        {"{faults: {}}", "not enough free space"},
    };
    for (const auto& [settings, reason] : cases) {
        Play(fmt::format("backends \"{}\"\ntap packs.tryAgain\nwait-for packs.download\ntap packs.download", settings));
        Play(fmt::format("wait-for packs.tryAgain\nexpect-text \"{}\"\ncheck-text", reason));
    }

    std::filesystem::remove(Application::DataFolder() / "packs");
    Play(R"(backends "{network: Mobile, allowsMobileData: true}"
            tap packs.tryAgain
            wait-for packs.download
            tap packs.download
            wait-for packs.completed)");
}

TEST_F(Packs, TheStoreRefusesDamagedArchivesAndNamesThatAreNotPlain) {
    std::string archive = Files::Read(Offered());
    archive[archive.size() / 2] ^= 1;
    Files::Write(scratch.Path() / "offer/bent.zip", archive);
    Files::Write(scratch.Path() / "outside.zip", Files::Read(Offered()));
    LocalPackStore store(scratch.Path() / "offer", scratch.Path() / "packs");

    game.ExpectError("The pack bent has arrived damaged");
    for (const auto& [name, error] :
         {std::pair{"bent", "InternalError"}, {"../outside", "InvalidRequest"}, {"absent", "PackUnavailable"}}) {
        const Answer<float> download = store.Download({name});
        EXPECT_FALSE(download.IsDone());
        ASSERT_TRUE(game.RunUntil([&] { return download.IsDone(); }, 5));
        EXPECT_EQ(download.Error(), error);
        EXPECT_FALSE(store.InstallPath(name));
    }
    store.Remove("../outside");
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "outside.zip"));
}

TEST_F(Packs, AnInstalledPackIsBroughtUpToDateWhenTheGameStarts) {
    Files::Write(Application::DataFolder() / "packs/custom_rims.zip",
                 Files::Read(Offered().replace_filename("racing_cars.zip")));
    LoadCommon();
    EXPECT_TRUE(CustomAssetManager::instance->IsPackDownloaded("custom_rims"));
    EXPECT_TRUE(ContentFiles::Exists(RIM));
}

TEST_F(Packs, EveryClientEndsItsDownloadAndTheBundleAdapterKeepsAFailure) {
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

    ICustomAssetClient& adapter = node.Add<CustomAssetClientAssetBundlesAdapter>();
    Play("backends \"faults: {DownloadPacks: Fail}\"");
    const CustomAssetDownloadRequest failed = download(adapter);
    EXPECT_FALSE(failed.AreAllPacksDownloaded());
    EXPECT_EQ(failed.GetError(), CustomAssetPackStatus::Error::InternalError);
    Play("backends \"faults: {}\"");
    EXPECT_TRUE(download(adapter).AreAllPacksDownloaded() && ContentFiles::Exists(RIM));
}

}  // namespace
}  // namespace vantrel
