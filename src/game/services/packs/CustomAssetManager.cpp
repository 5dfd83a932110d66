/*
 * Turns pack names into inventory entries and hands them to one client component, which does the
 * real work. The client's static events are passed on through the manager's own, so listeners need
 * to know only the manager. A request for missing packs takes another path: it raises
 * `onAssetPacksDownloadRequested` and starts no download itself. `DownloadPacks` is what starts
 * one.
 */
#include "game/services/packs/CustomAssetManager.h"

#include "game/common/Singleton.h"
#include "game/services/packs/clients/CustomAssetClientAndroid.h"

namespace vantrel {

REGISTER_TYPE(CustomAssetManager);

void CustomAssetManager::Describe(Fields& fields) {
    fields("localizedErrors", localizedErrors, Required);
}

void CustomAssetManager::OnCreate() {
    // A component that does not become the instance gets no client, and nearly every method here
    // goes through `_client`, so calls belong on `instance`.
    if (BecomeInstance(instance, *this)) _client = GetNode().Add<CustomAssetClientAndroid>();
}

void CustomAssetManager::OnEnable() {
    // The events are handed over by reference, so that listeners who join them later are reached
    // too. A copy would know only those present at this moment.
    Listen(ICustomAssetClient::onCheckAssetPacksFinished, std::cref(onRefreshAssetPacksStatusFinished));
    Listen(ICustomAssetClient::onDownloadFinished, std::cref(onDownloadFinished));
    Listen(ICustomAssetClient::onDownloadCanceled, std::cref(onDownloadCanceled));
}

bool CustomAssetManager::IsInitialized() const {
    return _client->IsInitialized();
}

void CustomAssetManager::LogInitializationStatus() const {
    Log::Info("[CustomAssetManager] Initialization status: {}", IsInitialized() ? "True" : "False");
    _client->LogInitializationStatus();
}

void CustomAssetManager::RefreshAssetPacksStatus() {
    _client->RefreshAssetPacksStatus();
}

bool CustomAssetManager::IsPackDownloaded(std::string_view packName) const {
    const auto status = GetStatus(packName);
    return packName.empty() || (status && status->IsCompleted());
}

std::shared_ptr<CustomAssetPackStatus> CustomAssetManager::GetStatus(std::string_view packName) const {
    const auto pack = CustomAssetInventory::instance().GetPackWithName(packName);
    return pack ? _client->GetStatus(*pack) : nullptr;
}

void CustomAssetManager::RequestPacksDownload(const std::vector<std::string>& packNames, bool isMandatory) {
    CustomAssetDownloadRequest request;
    for (const auto& pack : CustomAssetInventory::instance().GetPacksWithNames(packNames)) {
        // The request holds the client's shared status objects, so it sees later changes to them.
        // Of three packs with one completed, two are put in.
        if (const auto status = _client->GetStatus(*pack); !status->IsCompleted()) request.packs.push_back(status);
    }
    // With nothing missing no event is raised at all, so a caller must not wait for an answer.
    if (!request.packs.empty()) onAssetPacksDownloadRequested(request, isMandatory);
}

void CustomAssetManager::RequestAllPacksDownload(bool isMandatory) {
    RequestPacksDownload(CustomAssetInventory::instance().GetAllCustomAssetPackNames(), isMandatory);
}

CustomAssetDownloadRequest CustomAssetManager::DownloadPacks(const std::vector<std::string>& packNames) {
    return _client->DownloadAssetPacks(CustomAssetInventory::instance().GetPacksWithNames(packNames));
}

void CustomAssetManager::CancelCurrentDownload() {
    _client->CancelCurrentDownload();
}

void CustomAssetManager::RemoveAssetPacks(const std::vector<std::string>& packNames) {
    _client->RemoveAssetPacks(CustomAssetInventory::instance().GetPacksWithNames(packNames));
}

void CustomAssetManager::RemoveAllAssetPacks() {
    RemoveAssetPacks(CustomAssetInventory::instance().GetAllCustomAssetPackNames());
}

std::string CustomAssetManager::GetLocalizedError(CustomAssetPackStatus::Error error) const {
    const LocalizedText* text = localizedErrors.Find(error);
    return text ? text->Get() : "";
}

}  // namespace vantrel
