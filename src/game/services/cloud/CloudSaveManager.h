#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CloudSaveForceSync {
public:
    /// Makes the next start-up ask the player to sign in, and tell them if that fails.
    static inline bool forceCloudSync = false;
};

/// The game has no account service, so the player is never signed in.
class CloudSaveManager : public Component {
public:
    enum class SyncResult { Success, InternetNotReachable, NotLogged, DataLoadFailed };

    static inline Ref<CloudSaveManager> instance;
    static inline Event<SyncResult> onSyncFinished;

    /// Ends with `onSyncFinished`.
    void Sync(bool usePrompt);
    bool IsLogged() const { return false; }
    void ShowNativeUI();

private:
    void OnCreate() override;
};

/// Tells the player that the synchronisation they asked for has not happened.
class UICloudSaveForceSyncFailed : public Component {
public:
    static inline Event<> onShow, onHide;

    Ref<Node> root;

    void Describe(Fields& fields) override;
    void OnCloseButtonPressed();

private:
    void OnEnable() override;
    void OnSyncFinished(CloudSaveManager::SyncResult result);
};

class UICloudSaveSyncConflict {
public:
    static inline Event<> onShow, onHide;
};

}  // namespace vantrel
