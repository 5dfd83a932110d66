/*
 * Lets a developer try a bundle client step by step, with the outcome written to the console
 * label. The size and download buttons take the name in `bundleName` and watch the client's
 * request until it is over. The load button reads an archive straight from a folder, and the
 * content button loads `asset` through the content loader, both without the client. The client is
 * added in `OnStart`, so the first two need that to have run.
 */
#include "game/services/packs/bundles/CloudAssetBundleTest.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextEntry.h"
#include "game/common/ContentLoader.h"
#include "game/services/packs/bundles/CloudAssetBundleClients.h"

namespace vantrel {

REGISTER_TYPE(CloudAssetBundleTest);

void CloudAssetBundleTest::Describe(Fields& fields) {
    fields("bundleName", bundleName, Required);
    fields("console", console, Required);
    fields("slider", slider, Required);
    fields("asset", asset, Required);
    fields("contentLoader", contentLoader, Required);
    fields.Method("OnEditNameButtonPressed", this, &CloudAssetBundleTest::OnEditNameButtonPressed);
    fields.Method("OnRequestSizeButtonPressed", this, &CloudAssetBundleTest::OnRequestSizeButtonPressed);
    fields.Method("OnDownloadButtonPressed", this, &CloudAssetBundleTest::OnDownloadButtonPressed);
    fields.Method("OnLoadButtonPressed", this, &CloudAssetBundleTest::OnLoadButtonPressed);
    fields.Method("OnLoadContentButtonPressed", this, &CloudAssetBundleTest::OnLoadContentButtonPressed);
}

void CloudAssetBundleTest::OnStart() {
    _client = GetNode().Add<CloudAssetBundleClientAndroid>();
    console->SetText(std::string(Application::Version()));
}

Routine CloudAssetBundleTest::EditName() {
    const auto typing = TextEntry::Open(bundleName->Text());
    co_await Until([&] { return typing->status != TextEntry::Status::Open; });
    // Typing that ends in any other way leaves the old name in place.
    if (typing->status == TextEntry::Status::Done) bundleName->SetText(typing->text);
}

Routine CloudAssetBundleTest::RequestSize() {
    const auto info = _client->RequestAssetBundleInfo(bundleName->Text());
    // `IsOver` is also true after a failure, so the wait ends either way and the next line tells
    // the two apart.
    co_await Until([&] { return info->IsOver(); });
    console->SetText(info->isError ? info->error : fmt::format("Info success: {} MB", info->size));
}

Routine CloudAssetBundleTest::Download() {
    const auto download = _client->DownloadAssetBundle(bundleName->Text());
    // A download that is over at once skips the loop and goes straight to its result.
    for (; !download->IsOver(); co_await NextFrame()) {
        slider->SetValue(download->progress);
        // A progress of 0.42 is shown as 42.
        console->SetText(std::to_string(RoundToInt(download->progress * 100)));
    }
    console->SetText(download->isError ? download->error : "Download success");
}

void CloudAssetBundleTest::OnLoadButtonPressed() {
    const std::string name = bundleName->Text();
    // The name is checked first, so no file is touched for one that is not plain. The bundle is
    // only tested for null and not kept.
    const bool isLoaded =
        Files::IsPlainName(name) && AssetBundle::LoadFromFile(std::filesystem::path("AssetPacks") / name);
    console->SetText(isLoaded ? "Bundle loaded!" : "Bundle is null");
}

Routine CloudAssetBundleTest::LoadContent() {
    const ContentHandleOf<Template> handle = contentLoader->LoadAsset<Template>(asset, "test");
    co_await handle.Done();
    // A failed load leaves the console text as it was.
    if (!handle.IsValid()) co_return;
    Instantiate(handle.Result(), Vec3(), Quat()).SetLocalScale(Vec3(1));
    console->SetText("Loaded successfully");
}

}  // namespace vantrel
