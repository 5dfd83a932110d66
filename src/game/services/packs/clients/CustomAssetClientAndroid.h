/*
 * Declares a client whose work runs in routines. OnStart starts OpenInstalledPacks,
 * RefreshAssetPacksStatus starts RefreshAll, and the base class starts Download for each request.
 */
#pragma once

#include "game/services/packs/clients/ICustomAssetClient.h"

namespace vantrel {

/// The client of the store's pack delivery, and the one that the game uses.
class CustomAssetClientAndroid : public ICustomAssetClient {
public:
    bool IsInitialized() const override { return _initialized; }
    void LogInitializationStatus() const override;
    void RefreshAssetPacksStatus() override { Start(RefreshAll()); }
    void CancelCurrentDownload() override;
    void RemoveAssetPack(const CustomAssetPackData& pack) override;

private:
    enum class MobileData { NotAsked, Allowed, Refused };

    void OnStart() override { Start(OpenInstalledPacks()); }
    Routine OpenInstalledPacks();
    Routine RefreshAll();
    // The request is taken by value, so the routine keeps its own copy while it is suspended.
    Routine Refresh(CustomAssetDownloadRequest request, bool forceRefresh);
    Routine Download(CustomAssetDownloadRequest request) override;
    Routine Poll(CustomAssetDownloadRequest request, float progress);

    // Kept per client, not per request; a new client begins at NotAsked.
    MobileData _mobileData = MobileData::NotAsked;
    bool _initialized = false;
};

}  // namespace vantrel
