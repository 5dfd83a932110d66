#include "game/app/TimeSessionManager.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "game/common/Singleton.h"
#include "game/save/player/SavePlayer.h"

namespace vantrel {

REGISTER_TYPE(TimeSessionManager);

void TimeSessionManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void TimeSessionManager::OnFrame() {
    _sessionTime += Time::UnscaledDelta();
    _timeSinceLastCheckpoint += Time::UnscaledDelta();
}

// Otherwise the time since the player record was last saved, which may be a whole session, would be lost with the
// process.
void TimeSessionManager::OnApplicationPause(bool isPaused) {
    if (isPaused) BookPlayedTime();
}

void TimeSessionManager::OnApplicationQuit() {
    BookPlayedTime();
}

// Only into a record that is on the disk: not for a player whose saved game has just been deleted.
void TimeSessionManager::BookPlayedTime() const {
    if (instance != this || _timeSinceLastCheckpoint <= 0) return;
    std::error_code ignored;
    if (!std::filesystem::exists(Application::DataFolder() / SavePlayer::GetPath(SavePlayer::GROUP, SavePlayer::GROUP),
                                 ignored))
        return;
    SavePlayer::Load(PrivateCopy)->Save();
}

}  // namespace vantrel
