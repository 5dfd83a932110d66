#pragma once

#include "game/services/packs/clients/ICustomAssetClient.h"

namespace vantrel {

class ICloudAssetBundleClient;

/// Treats each pack as the bundle of the same name. The game does not install it.
class CustomAssetClientAssetBundlesAdapter : public ICustomAssetClient {
public:
    void RefreshAssetPacksStatus() override { Start(RefreshAll()); }
    void CancelCurrentDownload() override;

private:
    void OnCreate() override;
    Routine RefreshAll();
    Routine Refresh(std::shared_ptr<CustomAssetPackStatus> pack);
    Routine Download(CustomAssetDownloadRequest request) override;

    Ref<ICloudAssetBundleClient> _bundles;
};

}  // namespace vantrel
