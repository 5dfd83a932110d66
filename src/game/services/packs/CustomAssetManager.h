#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/services/packs/CustomAssetInventory.h"

namespace vantrel {

class ICustomAssetClient;

/// Tells whether a pack is on the device, and announces the need for one, which the download dialog takes up.
class CustomAssetManager : public Component {
public:
    static inline Ref<CustomAssetManager> instance;

    /// With whether the download is mandatory.
    static inline Event<const CustomAssetDownloadRequest&, bool> onAssetPacksDownloadRequested;
    static inline Event<> onRefreshAssetPacksStatusFinished;
    static inline Event<const CustomAssetDownloadRequest&> onDownloadFinished, onDownloadCanceled;

    /// Any other error has no text.
    OrderedMap<CustomAssetPackStatus::Error, LocalizedText> localizedErrors;

    void Describe(Fields& fields) override;

    bool IsInitialized() const;
    void LogInitializationStatus() const;
    void RefreshAssetPacksStatus();

    /// True for an empty name, which means built in; false for one that the inventory lacks.
    bool IsPackDownloaded(std::string_view packName) const;
    /// Null for a name that the inventory lacks.
    std::shared_ptr<CustomAssetPackStatus> GetStatus(std::string_view packName) const;

    /// These open the dialog for the packs that are missing, if any are.
    void RequestPackDownload(const std::string& packName, bool isMandatory) {
        RequestPacksDownload({packName}, isMandatory);
    }
    void RequestPacksDownload(const std::vector<std::string>& packNames, bool isMandatory);
    void RequestAllPacksDownload(bool isMandatory);

    /// At once, without asking the player.
    CustomAssetDownloadRequest DownloadPacks(const std::vector<std::string>& packNames);
    void CancelCurrentDownload();
    void RemoveAssetPacks(const std::vector<std::string>& packNames);
    void RemoveAllAssetPacks();

    std::string GetLocalizedError(CustomAssetPackStatus::Error error) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<ICustomAssetClient> _client;
};

}  // namespace vantrel
