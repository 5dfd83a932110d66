#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "backends/Answer.h"
#include "engine/data/EnumNames.h"

namespace vantrel {

/// The store's delivery of content packs. A pack that has been downloaded in this run is part of the content files.
class PackDelivery {
public:
    enum class Status {
        Unknown,
        Pending,
        Downloading,
        Transferring,
        Completed,
        Failed,
        Canceled,
        WaitingForWifi,
        NotInstalled
    };

    enum class Error {
        NoError = 0,
        AppUnavailable = -1,
        PackUnavailable = -2,
        InvalidRequest = -3,
        DownloadNotFound = -4,
        ApiNotAvailable = -5,
        NetworkError = -6,
        AccessDenied = -7,
        InsufficientStorage = -10,
        PlayStoreNotFound = -11,
        NetworkUnrestricted = -12,
        AppNotOwned = -13,
        InternalError = -100,
        // The store's codes cannot tell these apart from a full disk or a failed transfer.
        PackDamaged = -101,  ///< What arrived is not the pack that the application was built with.
        CannotStore = -102,  ///< There is room, but the pack cannot be written where it belongs.
    };

    /// A store may give codes that these enums do not name.
    struct State {
        std::string name;
        Status status = Status::Unknown;
        Error error = Error::NoError;
        int64_t size = 0;  ///< Bytes.
    };

    using Names = std::vector<std::string>;

    virtual ~PackDelivery() = default;

    /// Nothing when the pack is not on the device.
    virtual std::optional<std::filesystem::path> InstallPath(const std::string& name) const = 0;
    virtual bool AreCorePacksDownloaded() const = 0;

    /// No states when the query fails.
    virtual Answer<std::vector<State>> QueryStates(const Names& names) = 0;
    /// Gives the progress, from 0 to 1, and fails with the name of the first `Error`. Packs that are on the device are
    /// only checked and opened. A pack replaces the one on the device only once it has arrived whole and matches what
    /// the application was built with.
    virtual Answer<float> Download(const Names& names) = 0;
    virtual Answer<bool> AskForMobileData() = 0;
    virtual void Cancel(const Names& names) = 0;
    virtual void Remove(const std::string& name) = 0;
};

template <>
inline constexpr EnumRange ENUM_RANGE<PackDelivery::Error>{-102, 0};

/// Keeps what has been downloaded in step with the application.
class ContentCatalog {
public:
    using Names = std::vector<std::string>;

    virtual ~ContentCatalog() = default;

    /// The places that content comes from.
    virtual Names Locators() const = 0;
    virtual Answer<bool> ClearDependencyCache(const std::string& locator) = 0;
    /// The locators of which there is a newer version.
    virtual Answer<Names> CheckForUpdates() = 0;
    virtual Answer<bool> Update(const Names& locators) = 0;
    virtual Answer<bool> Initialize() = 0;
};

}  // namespace vantrel
