#pragma once

#include <map>

#include "backends/Backends.h"
#include "backends/packs/PackDelivery.h"

namespace vantrel {

/// Delivers the archives of the build's delivery folder, or of the one that the settings name, into packs/ of the data
/// folder. It knows the size and digest of each pack from the pack catalogue of the built-in data, as a store knows
/// them from the application that it installed.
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
    struct Figures {
        int64_t size = 0;
        std::string digest;
    };

    struct Transfer {
        Names waiting;
        double totalBytes = 0, installedBytes = 0, receivedBytes = 0;
        Error firstError = Error::NoError;
    };

    std::filesystem::path Offered(const std::string& name) const;
    std::filesystem::path Installed(const std::string& name) const { return _installFolder / (name + ".zip"); }
    int64_t OfferedSize(const std::string& name) const;
    /// Nothing for a pack that the application was not built with.
    static std::optional<Figures> FiguresOf(const std::string& name);
    State StateOf(const std::string& name) const;
    bool IsOutdated(const std::string& name) const;

    /// One frame's work. True once the transfer is over.
    bool Advance(Transfer& transfer, const Answer<float>& answer);
    /// Nothing while the pack is still on its way.
    std::optional<Error> Fetch(const std::string& name, Transfer& transfer);
    /// Replaces the pack on the device only with one that is whole and as the application expects it.
    Error Install(const std::string& name);
    Error Open(const std::string& name);

    std::filesystem::path _offerFolder, _installFolder;
    std::map<std::string, State> _attempts;  ///< Of the packs that have been asked for and are not on the device.
    bool _mayUseMobileData = false;
};

}  // namespace vantrel
