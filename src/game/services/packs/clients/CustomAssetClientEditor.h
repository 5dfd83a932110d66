#pragma once

#include "game/services/packs/clients/ICustomAssetClient.h"

namespace vantrel {

/// Acts out a slow store without moving a byte, for working on the dialog. The game does not install it.
class CustomAssetClientEditor : public ICustomAssetClient {
public:
    bool IsInitialized() const override { return _initialized; }
    void RefreshAssetPacksStatus() override { Start(Refresh()); }
    void CancelCurrentDownload() override { _isCanceled = true; }

private:
    void OnStart() override { Start(Initialize()); }
    Routine Initialize();
    Routine Refresh();
    Routine Download(CustomAssetDownloadRequest request) override;

    bool _initialized = false;
    bool _isCanceled = false;
};

/// For a platform whose packs all come with the application. The game does not install it.
class CustomAssetClientIOS : public ICustomAssetClient {
public:
    void RefreshAssetPacksStatus() override { onCheckAssetPacksFinished(); }

private:
    void OnCreate() override;
    Routine Download(CustomAssetDownloadRequest request) override;
};

}  // namespace vantrel
