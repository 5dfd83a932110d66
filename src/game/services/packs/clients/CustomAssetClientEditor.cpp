/*
 * Imitates a store with timed waits and made-up sizes, and beside it holds a client whose packs
 * are complete from the start. Both change the shared statuses in place and report through the
 * base class's events.
 */
#include "game/services/packs/clients/CustomAssetClientEditor.h"

namespace vantrel {

using Status = CustomAssetPackStatus::Status;

REGISTER_TYPE(CustomAssetClientEditor);
REGISTER_TYPE(CustomAssetClientIOS);

Routine CustomAssetClientEditor::Initialize() {
    co_await RealSeconds(3);
    _initialized = true;
}

Routine CustomAssetClientEditor::Refresh() {
    co_await RealSeconds(1);
    for (const auto& pack : Statuses()) {
        // Only an Unknown pack is reset, so a later refresh keeps Completed ones.
        if (pack->status == Status::Unknown)
            *pack = {.data = pack->data, .status = Status::NotInstalled, .downloadSize = 12'345'678};
    }
    onCheckAssetPacksFinished();
}

Routine CustomAssetClientEditor::Download(CustomAssetDownloadRequest request) {
    // Clears a cancel left from before this download.
    _isCanceled = false;
    for (const auto& pack : request.packs) {
        pack->status = Status::Completed;
        pack->downloadedSize = pack->downloadSize;
        co_await NextFrame();
    }
    (_isCanceled ? onDownloadCanceled : onDownloadFinished)(request);
}

void CustomAssetClientIOS::OnCreate() {
    // Must come first, since it fills the list that the loop walks.
    ICustomAssetClient::OnCreate();
    for (const auto& pack : Statuses()) pack->status = Status::Completed;
}

Routine CustomAssetClientIOS::Download(CustomAssetDownloadRequest request) {
    co_await NextFrame();
    onDownloadFinished(request);
}

}  // namespace vantrel
