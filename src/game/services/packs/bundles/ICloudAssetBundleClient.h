#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

namespace vantrel {

/// An archive whose files have joined the content.
struct AssetBundle {
    std::filesystem::path archive;

    /// Null when the file is missing or damaged.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
};

struct CloudAssetBundleRequest {
    std::vector<std::string> bundleNames;
    bool isDone = false, isError = false;  ///< Never both.
    std::string error;

    bool IsOver() const { return isDone || isError; }
    void Fail(std::string reason);
};

struct CloudAssetBundleInfoRequest : CloudAssetBundleRequest {
    float size = 0;  ///< Millions of bytes.
};

struct CloudAssetBundleDownloadRequest : CloudAssetBundleRequest {
    float progress = 0;
};

/// Fetches bundles by name. By default it does nothing and has none.
class ICloudAssetBundleClient : public Component {
public:
    using BundleCallback = std::function<void(const std::shared_ptr<AssetBundle>&)>;

    virtual std::shared_ptr<CloudAssetBundleInfoRequest> RequestAssetBundleInfo(const std::string&) { return nullptr; }
    virtual std::shared_ptr<CloudAssetBundleDownloadRequest> DownloadAssetBundle(const std::string&) { return nullptr; }
    virtual bool IsAssetBundleDownloaded(const std::string&) const { return false; }
    virtual void CancelDownload(const CloudAssetBundleDownloadRequest&) {}
    virtual void CancelAllDownloads() {}
    /// The callback gets null when there is no such bundle on the device.
    virtual void LoadAssetBundleAsync(const std::string&, BundleCallback) {}
    virtual std::shared_ptr<AssetBundle> GetAssetBundle(const std::string&) const { return nullptr; }
    bool IsAssetBundleLoaded(const std::string& bundleName) const { return GetAssetBundle(bundleName) != nullptr; }
};

class CloudAssetBundleClientDummy : public ICloudAssetBundleClient {};

class CloudAssetBundleClientIOS : public ICloudAssetBundleClient {
public:
    bool IsAssetBundleDownloaded(const std::string&) const override { return true; }
};

}  // namespace vantrel
