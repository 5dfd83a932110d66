/*
 * Turns the download dialog's showing and hiding into paired onEnabled and onDisabled events, with
 * root's active flag recording whether the first was raised.
 */
#include "game/missions/panels/UIMissionDownloadRequest.h"

#include "engine/core/Time.h"
#include "game/services/packs/UICustomAssetDownloader.h"

namespace vantrel {

REGISTER_TYPE(UIMissionDownloadRequest);

void UIMissionDownloadRequest::OnEnable() {
    Listen(UICustomAssetDownloader::onShow, &UIMissionDownloadRequest::CustomAssetDownloadedDidShow);
    Listen(UICustomAssetDownloader::onHide, &UIMissionDownloadRequest::CustomAssetDownloadedDidHide);
}

void UIMissionDownloadRequest::CustomAssetDownloadedDidShow() {
    if (root->IsActiveSelf() || IsClose(Time::Scale(), 0)) return;
    root->SetActive(true);
    onEnabled();
}

void UIMissionDownloadRequest::CustomAssetDownloadedDidHide() {
    // A dialog that opened while time stood still never activated root, so its closing raises
    // nothing.
    if (!root->IsActiveSelf()) return;
    root->SetActive(false);
    onDisabled();
}

}  // namespace vantrel
