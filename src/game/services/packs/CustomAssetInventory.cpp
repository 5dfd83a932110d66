/*
 * Looks up downloadable packs in the catalogue and adds up the state of those in a download
 * request. A request holds shared statuses, not copies, so its totals follow the live state each
 * time they are asked for. Nothing here starts or advances a download.
 */
#include "game/services/packs/CustomAssetInventory.h"

#include "engine/content/Assets.h"
#include "engine/platform/Files.h"

namespace vantrel {

REGISTER_TYPE(CustomAssetPackData);
REGISTER_TYPE(CustomAssetInventory);

void CustomAssetPackData::Describe(Fields& fields) {
    fields("packName", packName, Required);
    fields("contentGroupName", contentGroupName);
    fields("size", size);
    fields("digest", digest);
}

// Refuses a bad name while the catalogue loads, before it can be used as a file name.
void CustomAssetPackData::OnLoaded() {
    if (!Files::IsPlainName(packName)) throw std::invalid_argument("'" + packName + "' cannot be the name of a pack");
}

const CustomAssetInventory& CustomAssetInventory::instance() {
    return Assets::Catalogue<CustomAssetInventory>("CustomAssetInventory");
}

void CustomAssetInventory::Describe(Fields& fields) {
    fields("packs", packs);
}

// Null when no pack has the name; if two share it, the first listed is returned.
std::shared_ptr<CustomAssetPackData> CustomAssetInventory::GetPackWithName(std::string_view packName) const {
    const auto found = std::ranges::find(packs, packName, &CustomAssetPackData::packName);
    return found == packs.end() ? nullptr : *found;
}

// Keeps the order of the names and drops repeats: asking for "a", "x", "a" with no "x" in the
// catalogue gives just "a".
Entries<CustomAssetPackData> CustomAssetInventory::GetPacksWithNames(const std::vector<std::string>& packNames) const {
    Entries<CustomAssetPackData> named;
    for (const std::string& name : packNames) {
        const auto pack = GetPackWithName(name);
        if (pack && !Contains(named, pack)) named.push_back(pack);
    }
    return named;
}

std::vector<std::string> CustomAssetInventory::GetAllCustomAssetPackNames() const {
    std::vector<std::string> names;
    for (const auto& pack : packs) {
        if (!Contains(names, pack->packName)) names.push_back(pack->packName);
    }
    return names;
}

// With the download size kept, a request's total does not shrink when one of its packs starts
// over.
void CustomAssetPackStatus::Reset() {
    status = Status::Unknown;
    error = Error::NoError;
    downloadedSize = 0;
}

std::vector<std::string> CustomAssetDownloadRequest::GetPackNames() const {
    std::vector<std::string> names;
    for (const auto& pack : packs) names.push_back(pack->data->packName);
    return names;
}

Entries<CustomAssetPackData> CustomAssetDownloadRequest::GetPackDatas() const {
    Entries<CustomAssetPackData> datas;
    for (const auto& pack : packs) datas.push_back(pack->data);
    return datas;
}

float CustomAssetDownloadRequest::GetDownloadSize() const {
    float size = 0;
    for (const auto& pack : packs) size += pack->downloadSize;
    return size;
}

// Divided by the sum of download sizes, this gives progress weighted by size: 10 of 30 MB and 10
// of 10 MB make 20 / 40 = 0.5.
float CustomAssetDownloadRequest::GetDownloadedSize() const {
    float size = 0;
    for (const auto& pack : packs) size += pack->downloadedSize;
    return size;
}

// Goes by status, not by bytes. A request with no packs counts as downloaded, though its progress
// is 0.
bool CustomAssetDownloadRequest::AreAllPacksDownloaded() const {
    return std::ranges::all_of(packs, &CustomAssetPackStatus::IsCompleted);
}

// The order of the packs decides which error is told when several have failed.
CustomAssetPackStatus::Error CustomAssetDownloadRequest::GetError() const {
    for (const auto& pack : packs) {
        if (pack->error != CustomAssetPackStatus::Error::NoError) return pack->error;
    }
    return CustomAssetPackStatus::Error::NoError;
}

}  // namespace vantrel
