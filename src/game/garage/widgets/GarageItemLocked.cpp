/*
 * Works out which of three conditions, stars, player level and daily reward streak, the player
 * still fails for an item, and shows a sub-widget for each of those. SetConfig fills the
 * sub-widgets first and then switches their nodes on or off. The lock queries in the header read
 * those node states back, so there is no separate locked flag to keep in step.
 */
#include "game/garage/widgets/GarageItemLocked.h"

#include "engine/ui/Label.h"
#include "game/economy/currency/PurchaseConfig.h"
#include "game/economy/daily_reward/DailyRewardManager.h"
#include "game/economy/level/PlayerLevelIcon.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/garage/Garage.h"

namespace vantrel {

REGISTER_TYPE(GarageItemLockedByStars);
REGISTER_TYPE(GarageItemLockedByPlayerLevel);
REGISTER_TYPE(GarageItemLockedByDailyReward);
REGISTER_TYPE(GarageItemLocked);

void GarageItemLockedByStars::Describe(Fields& fields) {
    fields("text", text, Required);
    fields("localizedString", localizedString, Required);
}

void GarageItemLockedByStars::OnEnable() {
    RefreshText();
}

void GarageItemLockedByStars::SetLeftStars(int stars) {
    _leftStars = stars;
    RefreshText();
}

void GarageItemLockedByStars::RefreshText() {
    text->SetText(
        localizedString.Get(Format::Text("<size=150%><sprite name=Star></size><size=120%>{0}</size>", _leftStars)));
}

void GarageItemLockedByPlayerLevel::Describe(Fields& fields) {
    fields("playerLevelIcon", playerLevelIcon, Required);
    fields("freeText", freeText, Required);
    fields("unlockedText", unlockedText, Required);
}

void GarageItemLockedByPlayerLevel::Show(int level, bool isFree) {
    _level = level;
    freeText->SetActive(isFree);
    unlockedText->SetActive(!isFree);
    // The badge has to show the level that the item asks for, not the one that the player has.
    playerLevelIcon->SetShowCurrentLevel(false);
    playerLevelIcon->SetLevelToShow(level);
}

void GarageItemLockedByDailyReward::Describe(Fields& fields) {
    fields("freeText", freeText, Required);
    fields("unlockedText", unlockedText, Required);
}

void GarageItemLockedByDailyReward::Show(bool isFree) {
    freeText->SetActive(isFree);
    unlockedText->SetActive(!isFree);
}

void GarageItemLocked::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("lockedByStars", lockedByStars, Required);
    fields("lockedByPlayerLevel", lockedByPlayerLevel, Required);
    fields("lockedByDailyReward", lockedByDailyReward, Required);
}

void GarageItemLocked::SetConfig(const PurchaseConfig& config) {
    // The difference goes to zero or below once the player has enough: with 50 needed and 62
    // collected it is -12, which the test for more than 0 further down takes as nothing lacking.
    lockedByStars->SetLeftStars(config.unlockWithStars - Garage::stagesTotalCollectedStars);
    // A quantity of zero or less means that meeting the conditions gives the item for nothing, so
    // the texts say free.
    if (config.price.quantity > 0) {
        lockedByPlayerLevel->SetUnlockedWithLevel(config.unlockWithPlayerLevel);
        lockedByDailyReward->SetUnlockText();
    } else {
        lockedByPlayerLevel->SetFreeWithLevel(config.unlockWithPlayerLevel);
        lockedByDailyReward->SetFreeText();
    }

    const bool lacksStars = lockedByStars->leftStars() > 0;
    const bool lacksLevel = PlayerLevelManager::instance->GetCurrentLevel().levelNumber < config.unlockWithPlayerLevel;
    // A requirement of 0 or less stands for no streak at all, and the count of completed streaks
    // is then not asked for.
    const bool lacksStreak = config.unlockWithDailyRewardStreak > 0 &&
                             DailyRewardManager::GetNumStreaksCompleted() < config.unlockWithDailyRewardStreak;
    lockedByStars->GetNode().SetActive(lacksStars);
    lockedByPlayerLevel->GetNode().SetActive(lacksLevel);
    lockedByDailyReward->GetNode().SetActive(lacksStreak);
    // One unmet condition is enough to lock the item. With none left the root goes off, and
    // IsLocked returns false.
    root->SetActive(lacksStars || lacksLevel || lacksStreak);
}

}  // namespace vantrel
