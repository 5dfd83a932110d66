/*
 * Holds one shared status per inventory pack and starts the download routine that a derived client
 * supplies. Requests carry the same status objects, so whoever holds a request sees the routine's
 * progress.
 */
#include "game/services/packs/clients/ICustomAssetClient.h"

namespace vantrel {

void ICustomAssetClient::OnCreate() {
    for (const auto& pack : CustomAssetInventory::instance().packs)
        _status.push_back(std::make_shared<CustomAssetPackStatus>(pack));
}

std::shared_ptr<CustomAssetPackStatus> ICustomAssetClient::GetStatus(const CustomAssetPackData& pack) const {
    // Matches by address, not by name: a copy of a pack's data finds nothing.
    const auto found = std::ranges::find_if(_status, [&](const auto& status) { return status->data.get() == &pack; });
    return found == _status.end() ? nullptr : *found;
}

CustomAssetDownloadRequest ICustomAssetClient::DownloadAssetPacks(const Entries<CustomAssetPackData>& packs) {
    CustomAssetDownloadRequest request;
    for (const auto& pack : packs) {
        // Packs without a status are left out, so the request can be shorter than the list, or
        // empty.
        if (const auto status = GetStatus(*pack)) request.packs.push_back(status);
    }
    // Stored before the start, because StopDownload hands this copy back.
    _downloadRequest = request;
    _download = Start(Download(request));
    return request;
}

std::optional<CustomAssetDownloadRequest> ICustomAssetClient::StopDownload() {
    if (!_download.IsRunning()) return std::nullopt;
    _download.Stop();
    return _downloadRequest;
}

void ICustomAssetClient::RemoveAssetPack(const CustomAssetPackData& pack) {
    if (const auto status = GetStatus(pack)) status->Reset();
}

void ICustomAssetClient::RemoveAssetPacks(const Entries<CustomAssetPackData>& packs) {
    for (const auto& pack : packs) RemoveAssetPack(*pack);
}

}  // namespace vantrel
