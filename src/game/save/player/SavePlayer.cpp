/*
 * Loads and saves the player's general state, such as the selected car and the time played. Load
 * checks the car against the catalogue and tells a first session from a later one, while the save
 * hooks bring the played time up to date and then notify listeners.
 */
#include "game/save/player/SavePlayer.h"

#include "game/app/TimeSessionManager.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/save/ISaveNotifier.h"

namespace vantrel {

REGISTER_TYPE(SavePlayer);

std::shared_ptr<SavePlayer> SavePlayer::Load(SaveAccess access) {
    // Asked before the load, so that the second check below can tell a file that has gone since
    // from one that never existed.
    const bool hasPlayedBefore = Exists(GROUP, GROUP);
    std::shared_ptr<SavePlayer> player = SingleSave::Load(access);
    player->selectedCarIdent =
        CarInventory::instance().bodyworks->CheckBodyworkAndReturnDefaultIfNotExists(player->selectedCarIdent);

    if (!hasPlayedBefore) {
        _isFirstSession = true;
    } else if (!Exists(GROUP, GROUP)) {
        // The file was unreadable. Without one the next load would start a first session, which resets the settings.
        player->Save();
    }
    return player;
}

void SavePlayer::Describe(Fields& fields) {
    fields("buildVersion", buildVersion);
    fields("useCloud", useCloud);
    fields("selectedCarIdent", selectedCarIdent);
    fields("purchasedIAPs", purchasedIAPs);
    fields("grantedIAPTransactions", grantedIAPTransactions);
    fields("customActionsExecuted", customActionsExecuted);
    fields("bestSkillScore", bestSkillScore);
    fields("totalSkillScoreEarned", totalSkillScoreEarned);
    fields("nextMasteryPointSkillScore", nextMasteryPointSkillScore);
    fields("playedTime", playedTime);
    fields("ratedUs", ratedUs);
}

void SavePlayer::OnSaving() {
    if (const Ref<TimeSessionManager> timer = TimeSessionManager::instance) {
        playedTime += timer->timeSinceLastCheckpoint();
        // Moving the checkpoint keeps time from being counted twice: saves at 60 and 90 seconds
        // add 60 and then 30.
        timer->SetCheckpoint();
    }
}

void SavePlayer::OnSaved() {
    ISaveNotifier::onSavePlayer(*this);
}

}  // namespace vantrel
