/*
 * Answers each synchronisation with a failure, as nobody can be signed in, and shows a panel about
 * it when the sync was forced. The manager and the panel are linked only by the onSyncFinished
 * event.
 */
#include "game/services/cloud/CloudSaveManager.h"

#include "engine/platform/Application.h"
#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(CloudSaveManager);
REGISTER_TYPE(UICloudSaveForceSyncFailed);

void CloudSaveManager::OnCreate() {
    BecomeInstance(instance, *this);
}

// Reports before returning, so listeners must be registered beforehand. Offline is told apart from
// not being signed in.
void CloudSaveManager::Sync(bool) {
    onSyncFinished(Application::GetDevice().isOnline ? SyncResult::NotLogged : SyncResult::InternetNotReachable);
}

void CloudSaveManager::ShowNativeUI() {
    Log::Info("[CloudSaveManager] Not signed in");
}

void UICloudSaveForceSyncFailed::Describe(Fields& fields) {
    fields("root", root, Required);
    fields.Method("OnCloseButtonPressed", this, &UICloudSaveForceSyncFailed::OnCloseButtonPressed);
}

void UICloudSaveForceSyncFailed::OnEnable() {
    Listen(CloudSaveManager::onSyncFinished, &UICloudSaveForceSyncFailed::OnSyncFinished);
}

void UICloudSaveForceSyncFailed::OnSyncFinished(CloudSaveManager::SyncResult result) {
    // Ordinary syncs fail silently; the panel is for a forced one.
    if (!CloudSaveForceSync::forceCloudSync || result == CloudSaveManager::SyncResult::Success) return;
    root->SetActive(true);
    onShow();
}

void UICloudSaveForceSyncFailed::OnCloseButtonPressed() {
    root->SetActive(false);
    onHide();
}

}  // namespace vantrel
