/*
 * Hands out shared request objects at once and fills them in from routines, so callers watch
 * `IsOver` instead of waiting for a return value. The base class fetches a request's bundles one
 * after another and keeps a list of the running downloads for cancelling. The derived clients
 * supply the measuring and the fetching of a single bundle, and put what they fetched into
 * `_loadedBundles`, from which `GetAssetBundle` answers.
 */
#include "game/services/packs/bundles/CloudAssetBundleClients.h"

#include "backends/Backends.h"
#include "backends/packs/PackDelivery.h"
#include "engine/platform/Files.h"

namespace vantrel {

REGISTER_TYPE(CloudAssetBundleClientAndroid);
REGISTER_TYPE(CloudAssetBundleClientEditor);

std::shared_ptr<CloudAssetBundleInfoRequest> CloudAssetBundleFetcher::RequestAssetBundleInfo(
    const std::string& bundleName) {
    const auto request = std::make_shared<CloudAssetBundleInfoRequest>();
    request->bundleNames = {bundleName};
    Start(Measure(request));
    return request;
}

CloudAssetBundleFetcher::DownloadRequest CloudAssetBundleFetcher::DownloadAssetBundle(const std::string& bundleName) {
    const auto request = std::make_shared<CloudAssetBundleDownloadRequest>();
    request->bundleNames = {bundleName};
    const RoutineHandle routine = Start(Download(request));
    // A download may be over before `Start` returns. It has then already tried to take itself off
    // the list, so an entry added now would stay for good.
    if (routine.IsRunning()) _downloadRequests.push_back({request, routine});
    return request;
}

Routine CloudAssetBundleFetcher::Download(DownloadRequest request) {
    // The first bundle that fails ends the loop, and the rest are not tried.
    for (size_t i = 0; i < request->bundleNames.size() && !request->isError; ++i) co_await Retrieve(request, i);
    request->isDone = !request->isError;
    // Progress ends at 1 after a failure too, so only `isDone` tells of success.
    request->progress = 1;
    std::erase_if(_downloadRequests, [&](const Running& running) { return running.request == request; });
}

void CloudAssetBundleFetcher::ShowProgress(CloudAssetBundleDownloadRequest& request, size_t index, float progress) {
    // Half of the second of four bundles gives (1 + 0.5) / 4 = 0.375.
    request.progress = (static_cast<float>(index) + progress) / static_cast<float>(request.bundleNames.size());
}

void CloudAssetBundleFetcher::CancelDownload(const CloudAssetBundleDownloadRequest& request) {
    const auto running =
        std::ranges::find_if(_downloadRequests, [&](const Running& r) { return r.request.get() == &request; });
    // A request that is already over is no longer listed, and cancelling it changes nothing.
    if (running == _downloadRequests.end()) return;
    CancelRetrieval(request);
    // Failing the request releases whoever waits for `IsOver`; the stopped routine would never do
    // so.
    running->request->Fail("Download cancelled");
    running->routine.Stop();
    // Erased last, because `request` may refer to the very object that this entry keeps alive, as
    // it does when called from `CancelAllDownloads`. That loop also relies on the entry being
    // gone.
    _downloadRequests.erase(running);
}

void CloudAssetBundleFetcher::CancelAllDownloads() {
    while (!_downloadRequests.empty()) CancelDownload(*_downloadRequests.front().request);
}

void CloudAssetBundleFetcher::LoadAssetBundleAsync(const std::string& bundleName, BundleCallback callback) {
    // In these two cases the callback runs before this method returns.
    if (!IsAssetBundleDownloaded(bundleName)) return callback(nullptr);
    if (IsAssetBundleLoaded(bundleName)) return callback(GetAssetBundle(bundleName));
    Start(Load(bundleName, std::move(callback)));
}

// Both parameters are taken by value, since the routine outlives the call that started it.
Routine CloudAssetBundleFetcher::Load(std::string bundleName, BundleCallback callback) {
    const DownloadRequest request = DownloadAssetBundle(bundleName);
    co_await Until([&] { return request->IsOver(); });
    // After a failed download this finds nothing and passes null, so the callback hears of
    // failures too.
    callback(GetAssetBundle(bundleName));
}

std::shared_ptr<AssetBundle> CloudAssetBundleFetcher::GetAssetBundle(const std::string& bundleName) const {
    const auto* bundle = _loadedBundles.Find(bundleName);
    return bundle ? *bundle : nullptr;
}

bool CloudAssetBundleClientAndroid::IsAssetBundleDownloaded(const std::string& bundleName) const {
    return Backends::Packs().InstallPath(bundleName).has_value();
}

Routine CloudAssetBundleClientAndroid::Measure(std::shared_ptr<CloudAssetBundleInfoRequest> request) {
    const auto query = Backends::Packs().QueryStates(request->bundleNames);
    co_await query.Done();

    std::string error = query.Error();
    for (const PackDelivery::State& state : query.Get()) {
        // 25,000,000 bytes become 25.
        request->size = static_cast<float>(state.size) * 0.000001f;
        // A state's error is passed over when a size came with it.
        if (state.size == 0 && state.error != PackDelivery::Error::NoError) error = EnumName(state.error);
    }
    // Must come before `Fail`, which clears it again; the other way round the request would be
    // both done and failed.
    request->isDone = true;
    if (!error.empty())
        request->Fail(fmt::format("Error getting download size for {}: {}", request->bundleNames[0], error));
}

Routine CloudAssetBundleClientAndroid::Retrieve(DownloadRequest request, size_t index) {
    const std::string name = request->bundleNames[index];
    const Answer<float> retrieval = Backends::Packs().Download({name});
    for (; !retrieval.IsDone(); co_await NextFrame()) ShowProgress(*request, index, retrieval.Get());

    // Success is judged by whether the pack is installed, and the answer's error serves only for
    // the message.
    if (const auto archive = Backends::Packs().InstallPath(name)) {
        _loadedBundles[name] = std::make_shared<AssetBundle>(*archive);
    } else {
        request->Fail(fmt::format("Error downloading {}: {}", name, retrieval.Error()));
    }
}

void CloudAssetBundleClientAndroid::CancelRetrieval(const CloudAssetBundleDownloadRequest& request) {
    Backends::Packs().Cancel(request.bundleNames);
}

std::filesystem::path CloudAssetBundleClientEditor::GetPath(const std::string& bundleName) {
    return Files::IsPlainName(bundleName) ? std::filesystem::path("Assets/CloudAssets") / bundleName : "";
}

Routine CloudAssetBundleClientEditor::Measure(std::shared_ptr<CloudAssetBundleInfoRequest> request) {
    co_await Seconds(2);
    request->size = 1;
    request->isDone = true;
}

Routine CloudAssetBundleClientEditor::Retrieve(DownloadRequest request, size_t index) {
    const std::string name = request->bundleNames[index];
    // The request simply goes on to its next bundle, without the delay below.
    if (IsAssetBundleLoaded(name)) co_return;
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(GetPath(name));
    if (!bundle) co_return request->Fail("Bundle '" + name + "' couldn't be loaded");

    // The bundle counts as loaded from here, before the delay has run and the request is over.
    _loadedBundles[name] = bundle;
    // The three seconds are shared by the whole request: two bundles take 1.5 seconds each.
    const float duration = 3 / static_cast<float>(request->bundleNames.size());
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        elapsed += Time::Delta();
        // The last frame usually overshoots the duration, so the ratio is held at 1.
        ShowProgress(*request, index, Saturate(elapsed / duration));
    }
}

}  // namespace vantrel
