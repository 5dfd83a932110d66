#pragma once

#include "game/services/packs/bundles/ICloudAssetBundleClient.h"

namespace vantrel {

/// What the clients that really fetch bundles share: the loaded bundles and the downloads in progress.
class CloudAssetBundleFetcher : public ICloudAssetBundleClient {
public:
    std::shared_ptr<CloudAssetBundleInfoRequest> RequestAssetBundleInfo(const std::string& bundleName) override;
    std::shared_ptr<CloudAssetBundleDownloadRequest> DownloadAssetBundle(const std::string& bundleName) override;
    void CancelDownload(const CloudAssetBundleDownloadRequest& request) override;
    void CancelAllDownloads() override;
    void LoadAssetBundleAsync(const std::string& bundleName, BundleCallback callback) override;
    std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& bundleName) const override;

protected:
    using DownloadRequest = std::shared_ptr<CloudAssetBundleDownloadRequest>;

    /// `progress` is that of the request's bundle number `index`.
    static void ShowProgress(CloudAssetBundleDownloadRequest& request, size_t index, float progress);

    OrderedMap<std::string, std::shared_ptr<AssetBundle>> _loadedBundles;

private:
    struct Running {
        DownloadRequest request;
        RoutineHandle routine;
    };

    virtual Routine Measure(std::shared_ptr<CloudAssetBundleInfoRequest> request) = 0;
    /// Puts the request's bundle number `index` among the loaded ones, or fails the request.
    virtual Routine Retrieve(DownloadRequest request, size_t index) = 0;
    virtual void CancelRetrieval(const CloudAssetBundleDownloadRequest&) {}

    Routine Download(DownloadRequest request);
    Routine Load(std::string bundleName, BundleCallback callback);

    std::vector<Running> _downloadRequests;
};

class CloudAssetBundleClientAndroid : public CloudAssetBundleFetcher {
public:
    bool IsAssetBundleDownloaded(const std::string& bundleName) const override;

private:
    Routine Measure(std::shared_ptr<CloudAssetBundleInfoRequest> request) override;
    Routine Retrieve(DownloadRequest request, size_t index) override;
    void CancelRetrieval(const CloudAssetBundleDownloadRequest& request) override;
};

/// Takes bundles from a folder, with the delays of a store.
class CloudAssetBundleClientEditor : public CloudAssetBundleFetcher {
public:
    /// Empty for a name that would lead out of the folder.
    static std::filesystem::path GetPath(const std::string& bundleName);

    bool IsAssetBundleDownloaded(const std::string& bundleName) const override {
        return IsAssetBundleLoaded(bundleName);
    }

private:
    Routine Measure(std::shared_ptr<CloudAssetBundleInfoRequest> request) override;
    Routine Retrieve(DownloadRequest request, size_t index) override;
};

}  // namespace vantrel
