#pragma once

#include <map>

#include "backends/Backends.h"
#include "backends/packs/PackDelivery.h"

namespace vantrel {

/// Delivers the archives of the build's delivery folder into packs/ of the data folder.
class LocalPackStore : public PackDelivery, public ContentCatalog {
public:
    using Names = PackDelivery::Names;

    LocalPackStore(std::filesystem::path offerFolder, std::filesystem::path installFolder)
        : _offerFolder(std::move(offerFolder)), _installFolder(std::move(installFolder)) {}

    std::optional<std::filesystem::path> InstallPath(const std::string& name) const override;
    bool AreCorePacksDownloaded() const override { return true; }
    Answer<std::vector<State>> QueryStates(const Names& names) override;
    Answer<float> Download(const Names& names) override;
    Answer<bool> AskForMobileData() override;
    void Cancel(const Names& names) override;
    void Remove(const std::string& name) override;

    Names Locators() const override;
    Answer<bool> ClearDependencyCache(const std::string& locator) override;
    Answer<Names> CheckForUpdates() override;
    Answer<bool> Update(const Names& locators) override;
    Answer<bool> Initialize() override;

private:
    struct Transfer {
        Names waiting;
        double totalBytes = 0, installedBytes = 0, receivedBytes = 0;
        Error firstError = Error::NoError;
    };

    std::filesystem::path Offered(const std::string& name) const { return _offerFolder / (name + ".zip"); }
    std::filesystem::path Installed(const std::string& name) const { return _installFolder / (name + ".zip"); }
    int64_t OfferedSize(const std::string& name) const;
    State StateOf(const std::string& name) const;
    bool IsOutdated(const std::string& name) const;

    /// One frame's work. True once the transfer is over.
    bool Advance(Transfer& transfer, const Answer<float>& answer);
    /// Nothing while the pack is still on its way.
    std::optional<Error> Fetch(const std::string& name, Transfer& transfer);
    Error Install(const std::string& name);
    Error Open(const std::string& name);

    std::filesystem::path _offerFolder, _installFolder;
    std::map<std::string, State> _attempts;  ///< Of the packs that have been asked for and are not on the device.
    bool _mayUseMobileData = false;
};

}  // namespace vantrel
