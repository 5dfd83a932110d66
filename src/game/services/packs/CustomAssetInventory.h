#pragma once

#include "backends/packs/PackDelivery.h"
#include "engine/data/Object.h"
#include "game/common/Lists.h"

namespace vantrel {

class CustomAssetPackData : public Asset {
public:
    std::string packName;
    std::string contentGroupName;
    /// Of the archive as the baker made it, which a download must match before it replaces anything.
    int64_t size = 0;
    std::string digest;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

/// The catalogue of downloadable packs.
class CustomAssetInventory : public Asset {
public:
    Entries<CustomAssetPackData> packs;

    static const CustomAssetInventory& instance();

    void Describe(Fields& fields) override;

    std::shared_ptr<CustomAssetPackData> GetPackWithName(std::string_view packName) const;
    /// Names that are not listed are left out.
    Entries<CustomAssetPackData> GetPacksWithNames(const std::vector<std::string>& packNames) const;
    std::vector<std::string> GetAllCustomAssetPackNames() const;
};

/// The live state of one pack. The client keeps one for each, and requests share them.
struct CustomAssetPackStatus {
    using Status = PackDelivery::Status;
    using Error = PackDelivery::Error;

    std::shared_ptr<CustomAssetPackData> data;
    Status status = Status::Unknown;
    Error error = Error::NoError;
    float downloadSize = 0, downloadedSize = 0;  ///< Bytes, of this pack alone.

    bool IsCompleted() const { return status == Status::Completed; }
    /// The download size stays.
    void Reset();
};

struct CustomAssetDownloadRequest {
    Entries<CustomAssetPackStatus> packs;

    std::vector<std::string> GetPackNames() const;
    Entries<CustomAssetPackData> GetPackDatas() const;

    float GetDownloadSize() const;
    float GetDownloadedSize() const;
    float GetDownloadSizeMB() const { return GetDownloadSize() / MEGABYTE; }
    float GetDownloadedSizeMB() const { return GetDownloadedSize() / MEGABYTE; }
    float GetProgress() const { return GetDownloadSize() > 0 ? GetDownloadedSize() / GetDownloadSize() : 0; }
    bool AreAllPacksDownloaded() const;
    /// The first there is.
    CustomAssetPackStatus::Error GetError() const;

private:
    static constexpr float MEGABYTE = 1 << 20;
};

}  // namespace vantrel
