/*
 * Maps each pack to an asset bundle named by packName and writes the bundle client's answers into
 * the shared pack statuses. RefreshAll and Download both go through Refresh, which asks for the
 * size of a bundle that is not downloaded and loads one that is. Packs are handled one after
 * another, and the closing event is raised after the last. CancelCurrentDownload stops the routine
 * from outside and raises the cancel event in its place.
 */
#include "game/services/packs/clients/CustomAssetClientAssetBundlesAdapter.h"

#include "game/services/packs/bundles/CloudAssetBundleClients.h"

namespace vantrel {

using Status = CustomAssetPackStatus::Status;
using Error = CustomAssetPackStatus::Error;

REGISTER_TYPE(CustomAssetClientAssetBundlesAdapter);

void CustomAssetClientAssetBundlesAdapter::OnCreate() {
    Log::Info("Using CloudAssetBundleClientAndroid");
    _bundles = GetNode().Add<CloudAssetBundleClientAndroid>();
    // The base fills the status list; without this call Statuses() would be empty and GetStatus
    // would find nothing.
    ICustomAssetClient::OnCreate();
}

Routine CustomAssetClientAssetBundlesAdapter::RefreshAll() {
    for (const auto& pack : Statuses()) co_await Refresh(pack);
    Log::Info("Asset pack refresh finished");
    onCheckAssetPacksFinished();
}

Routine CustomAssetClientAssetBundlesAdapter::Refresh(std::shared_ptr<CustomAssetPackStatus> pack) {
    const std::string name = pack->data->packName;
    Log::Info("Refreshing asset pack status for {}", name);
    // A completed pack keeps its status and is not loaded a second time.
    if (pack->IsCompleted()) co_return;

    if (!_bundles->IsAssetBundleDownloaded(name)) {
        Log::Info("Asset pack {} not downloaded yet, requesting info...", name);
        const auto info = _bundles->RequestAssetBundleInfo(name);
        co_await Until([&] { return info->IsOver(); });
        // An info size of 12 becomes a downloadSize of 12,000,000.
        pack->downloadSize = info->size * 1'000'000;
        pack->status = Status::NotInstalled;
        // A failed query still leaves the pack NotInstalled; only the error tells it from a good
        // answer.
        pack->error = info->isError ? Error::InternalError : Error::NoError;
        co_return;
    }

    // Shared with the callback, which may come after this routine was stopped and its locals are
    // gone.
    const auto hasAnswered = std::make_shared<bool>(false);
    _bundles->LoadAssetBundleAsync(name, [hasAnswered](const auto&) { *hasAnswered = true; });
    co_await Until([&] { return *hasAnswered; });
    const bool isLoaded = _bundles->IsAssetBundleLoaded(name);
    pack->status = isLoaded ? Status::Completed : Status::Failed;
    pack->error = isLoaded ? Error::NoError : Error::InternalError;
    if (isLoaded) Log::Info("Asset pack {} loaded successfully", name);
}

Routine CustomAssetClientAssetBundlesAdapter::Download(CustomAssetDownloadRequest request) {
    Log::Info("Starting download for asset packs...");
    for (const auto& pack : request.packs) {
        Log::Info("Downloading asset pack: {}", pack->data->packName);
        const auto download = _bundles->DownloadAssetBundle(pack->data->packName);
        // With a downloadSize of 12,000,000 and a progress of 0.5, downloadedSize reads 6,000,000.
        for (; !download->IsOver(); co_await NextFrame())
            pack->downloadedSize = pack->downloadSize * download->progress;

        co_await NextFrame();
        co_await Refresh(pack);
        // Must follow Refresh, which writes the error itself and would overwrite this one. A pack
        // that loaded in spite of the download's error stays without one.
        if (download->isError && !pack->IsCompleted()) pack->error = Error::InternalError;
    }
    if (request.AreAllPacksDownloaded()) Log::Info("All asset packs downloaded successfully");
    onDownloadFinished(request);
}

void CustomAssetClientAssetBundlesAdapter::CancelCurrentDownload() {
    // The routine is stopped before the bundle downloads are cancelled, so it cannot take their
    // end for its own, go on to the next pack or raise onDownloadFinished.
    const std::optional<CustomAssetDownloadRequest> request = StopDownload();
    if (!request) return;
    Log::Info("Cancelling current download");
    _bundles->CancelAllDownloads();
    onDownloadCanceled(*request);
}

}  // namespace vantrel
