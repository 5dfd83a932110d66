/*
 * Keeps the pack statuses in step with the store and runs downloads as routines. The status
 * objects are shared, so what `Refresh`, `Poll` and `Download` write into them is seen by whoever
 * holds a request with the same packs. A download follows the store's progress each frame, asks
 * for the states at intervals, refreshes the statuses at the end and then raises its event.
 * `_mobileData` carries the player's answer from `Poll` back to the loop in `Download`.
 */
#include "game/services/packs/clients/CustomAssetClientAndroid.h"

#include "backends/Backends.h"
#include "engine/core/Format.h"
#include "game/services/crash/CrashReportCustomKey.h"

namespace vantrel {

namespace {

using Status = CustomAssetPackStatus::Status;
using Error = CustomAssetPackStatus::Error;

// The progress is read every frame, but the states only this often.
constexpr float POLL_INTERVAL = 2;  ///< Seconds.

template <class... Args>
void Note(std::string_view pattern, const Args&... args) {
    Log::Info("[CustomAssetClientAndroid] {}", Format::Text(pattern, args...));
}

/// A code that the game does not know counts as `Unknown` or as `NoError`.
template <class Code>
Code Decode(Code code) {
    return EnumName(code).empty() ? Code() : code;
}

void SetCrashKeys(const std::string& pack, std::string_view status, std::string_view error) {
    CrashReportCustomKey::SetCustomKeySafe("PAD " + pack + " status", std::string(status));
    CrashReportCustomKey::SetCustomKeySafe("PAD " + pack + " error", std::string(error));
}

void NotePath(std::string_view pattern, const std::string& pack) {
    // The pattern gets the pack's name as {0} and its path as {1}. Nothing is logged for a pack
    // that is not installed.
    if (const auto path = Backends::Packs().InstallPath(pack)) Note(pattern, pack, path->string());
}

std::shared_ptr<CustomAssetPackStatus> Named(const CustomAssetDownloadRequest& request, const std::string& name) {
    const auto found =
        std::ranges::find_if(request.packs, [&](const auto& pack) { return pack->data->packName == name; });
    // Null lets callers pass over a state whose name is not in the request.
    return found == request.packs.end() ? nullptr : *found;
}

}  // namespace

REGISTER_TYPE(CustomAssetClientAndroid);

void CustomAssetClientAndroid::LogInitializationStatus() const {
    Note("IsInitialized: {0}", _initialized);
    Note("Core asset packs downloaded: {0}", Backends::Packs().AreCorePacksDownloaded());
}

Routine CustomAssetClientAndroid::OpenInstalledPacks() {
    CustomAssetDownloadRequest installed;
    for (const auto& pack : Statuses()) {
        const std::string& name = pack->data->packName;
        if (!Backends::Packs().InstallPath(name)) continue;
        NotePath("Asset pack {0} path: {1}", name);
        Note("Downloading local asset pack {0}", name);
        // Set before the store has opened the pack, and taken back below if the pack does not
        // survive that.
        pack->status = Status::Completed;
        installed.packs.push_back(pack);
    }

    if (!installed.packs.empty()) {
        // These packs are installed already; asking for them again makes the store open them.
        const Answer<float> opening = Backends::Packs().Download(installed.GetPackNames());
        co_await opening.Done();
        // The store throws away a pack that turns out to be damaged.
        for (const auto& pack : installed.packs) {
            // The path is asked for a second time because the answer may have changed since the
            // loop above.
            if (!Backends::Packs().InstallPath(pack->data->packName)) pack->Reset();
        }
    }
    // Set only after the opening is over, and also when nothing was installed.
    _initialized = true;
}

Routine CustomAssetClientAndroid::RefreshAll() {
    Note("- Refresh asset packs start");
    Note("Core asset pack available: {0}", Backends::Packs().AreCorePacksDownloaded());
    co_await Refresh({Statuses()}, false);
    Note("- Refresh asset packs finish");
    // Raised even if all packs were completed and nothing was queried, since the download dialog
    // waits for it.
    onCheckAssetPacksFinished();
}

Routine CustomAssetClientAndroid::Refresh(CustomAssetDownloadRequest request, bool forceRefresh) {
    // Only this routine's own copy of the list is shortened. The caller's request keeps all its
    // packs, which `Download` needs for its final event.
    if (!forceRefresh) std::erase_if(request.packs, std::mem_fn(&CustomAssetPackStatus::IsCompleted));
    if (request.packs.empty()) co_return;

    const auto query = Backends::Packs().QueryStates(request.GetPackNames());
    co_await query.Done();
    // With an empty answer the statuses keep their earlier values; only the log and the crash keys
    // tell of it.
    if (query.Get().empty()) {
        for (const std::string& name : request.GetPackNames()) {
            SetCrashKeys(name, "Is null", "Is null");
            Note("Refresh asset pack status is null: '{0}'", name);
        }
    }
    for (const PackDelivery::State& state : query.Get()) {
        const auto pack = Named(request, state.name);
        if (!pack) continue;
        pack->status = Decode(state.status);
        pack->error = Decode(state.error);
        pack->downloadSize = static_cast<float>(state.size);
        SetCrashKeys(state.name, EnumName(pack->status), EnumName(pack->error));
        Note("Refresh asset pack status success: '{0}' - status '{1}' - error '{2}'", state.name,
             EnumName(pack->status), EnumName(pack->error));
        NotePath("(Refresh) Asset pack {0} path: {1}", state.name);
    }
}

Routine CustomAssetClientAndroid::Download(CustomAssetDownloadRequest request) {
    Note("- Download asset packs start");
    for (const std::string& name : request.GetPackNames()) Note("- Download asset pack {0} start", name);
    const Answer<float> download = Backends::Packs().Download(request.GetPackNames());
    // Reset for each download, so a refusal does not carry over to the next one.
    _mobileData = MobileData::NotAsked;

    for (float sincePoll = 0; !download.IsDone() && _mobileData != MobileData::Refused;) {
        // The store gives one fraction for the whole request, and every pack gets it: at 0.25 a
        // pack of 8,000,000 bytes counts 2,000,000 as downloaded.
        for (const auto& pack : request.packs) pack->downloadedSize = pack->downloadSize * download.Get();
        // Unscaled time keeps the polling going while game time is slowed or stopped.
        sincePoll += Time::UnscaledDelta();
        if (sincePoll >= POLL_INTERVAL) {
            sincePoll = 0;
            // The loop stands still here while the player is being asked about mobile data.
            co_await Poll(request, download.Get());
        }
        // After a refusal there is no further frame to wait for, and the loop ends at once.
        if (_mobileData != MobileData::Refused) co_await NextFrame();
    }

    // The states are asked for once more, because the loop does not tell which packs arrived or
    // why one did not.
    co_await Refresh(request, false);
    for (const auto& pack : request.packs) {
        if (pack->IsCompleted()) NotePath("(Download) Asset pack {0} path: {1}", pack->data->packName);
    }
    // Raised after failures and refusals too, so listeners must look at the statuses.
    onDownloadFinished(request);
    Note("- Download asset packs finish");
}

Routine CustomAssetClientAndroid::Poll(CustomAssetDownloadRequest request, float progress) {
    const auto query = Backends::Packs().QueryStates(request.GetPackNames());
    co_await query.Done();
    for (const PackDelivery::State& state : query.Get()) {
        const auto pack = Named(request, state.name);
        if (!pack) continue;
        Note("- Download asset pack {0} progress: {1} - status: {2}", state.name, progress,
             EnumName(Decode(state.status)));
        // The player is asked once per download: if two packs wait for Wi-Fi, the answer given for
        // the first holds for both.
        if (_mobileData != MobileData::NotAsked || state.status != Status::WaitingForWifi) continue;

        pack->status = Status::WaitingForWifi;
        Note("- Pack {0} waiting for WiFi, requesting mobile data permission", state.name);
        const Answer<bool> consent = Backends::Packs().AskForMobileData();
        co_await consent.Done();
        // `Download` checks this when the poll returns, and a refusal ends its loop.
        _mobileData = consent.Get() ? MobileData::Allowed : MobileData::Refused;
        if (!consent.Get()) {
            Note("- Mobile data not allowed for pack {0}", state.name);
            co_return;
        }
        Note("- Mobile data allowed for pack {0}, continuing download", state.name);
    }
}

void CustomAssetClientAndroid::CancelCurrentDownload() {
    const std::optional<CustomAssetDownloadRequest> request = StopDownload();
    // With no download to stop, the store is not called and no event is raised, so cancelling
    // twice does no more than cancelling once.
    if (!request) return;
    Note("- Download asset packs stop");
    Backends::Packs().Cancel(request->GetPackNames());
    // Raised after the store has been told to cancel, so a listener may react by starting anew.
    onDownloadCanceled(*request);
    Note("- Current download asset packs canceled");
}

void CustomAssetClientAndroid::RemoveAssetPack(const CustomAssetPackData& pack) {
    Backends::Packs().Remove(pack.packName);
    ICustomAssetClient::RemoveAssetPack(pack);
    Note("- Asset packs removed");
}

}  // namespace vantrel
