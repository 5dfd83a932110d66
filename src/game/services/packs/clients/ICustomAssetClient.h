#pragma once

#include "engine/scene/Component.h"
#include "game/services/packs/CustomAssetInventory.h"

namespace vantrel {

/// Keeps the status of every pack, and does the work with one kind of store.
class ICustomAssetClient : public Component {
public:
    static inline Event<> onCheckAssetPacksFinished;
    static inline Event<const CustomAssetDownloadRequest&> onDownloadFinished, onDownloadCanceled;

    virtual bool IsInitialized() const { return true; }
    virtual void LogInitializationStatus() const {}
    /// Null for a pack that the inventory lacks.
    std::shared_ptr<CustomAssetPackStatus> GetStatus(const CustomAssetPackData& pack) const;

    /// Ends with `onCheckAssetPacksFinished`.
    virtual void RefreshAssetPacksStatus() = 0;
    /// Returns at once, and ends with `onDownloadFinished`, also after a failure, or with `onDownloadCanceled`.
    CustomAssetDownloadRequest DownloadAssetPacks(const Entries<CustomAssetPackData>& packs);
    CustomAssetDownloadRequest DownloadAssetPack(const std::shared_ptr<CustomAssetPackData>& pack) {
        return DownloadAssetPacks({pack});
    }
    virtual void CancelCurrentDownload() {}

    virtual void RemoveAssetPack(const CustomAssetPackData& pack);
    void RemoveAssetPacks(const Entries<CustomAssetPackData>& packs);

protected:
    void OnCreate() override;

    const Entries<CustomAssetPackStatus>& Statuses() const { return _status; }
    /// Stops the download's routine and returns its request, if one is running.
    std::optional<CustomAssetDownloadRequest> StopDownload();

private:
    virtual Routine Download(CustomAssetDownloadRequest request) = 0;

    Entries<CustomAssetPackStatus> _status;
    CustomAssetDownloadRequest _downloadRequest;
    RoutineHandle _download;
};

}  // namespace vantrel
