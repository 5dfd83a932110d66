/*
 * Compares the star total before and after each mission or side mission payout and raises a notice
 * for each unbought car whose threshold was crossed. With notifyNextToUnlockItem set, a payout
 * that unlocks nothing announces the nearest locked car instead. The total kept in _collectedStars
 * is the baseline for the next payout.
 */
#include "game/economy/unlocks/ItemUnlockManager.h"

#include <algorithm>

#include "game/car/catalogue/CarInventory.h"
#include "game/missions/MissionManager.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/world/side_missions/SideMission.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {

REGISTER_TYPE(ItemUnlockManager);

void ItemUnlockManager::Describe(Fields& fields) {
    fields("notifyNextToUnlockItem", notifyNextToUnlockItem);
    fields("localizedStringCarUnlocked", localizedStringCarUnlocked);
    fields("localizedStringLeftToUnlock", localizedStringLeftToUnlock);
}

void ItemUnlockManager::OnStart() {
    // Taken at the start so that stars won earlier do not bring up their cars again.
    _collectedStars = StageInventory::instance().GetStagesCollectedStars();
}

void ItemUnlockManager::OnEnable() {
    Listen(MissionManager::onMissionRewarded, &ItemUnlockManager::CheckUnlocks);
    Listen(SideMission::onRewarded, &ItemUnlockManager::CheckUnlocks);
}

void ItemUnlockManager::CheckUnlocks() {
    const int previous = std::exchange(_collectedStars, StageInventory::instance().GetStagesCollectedStars());
    const int current = _collectedStars;
    if (current <= previous) return;

    std::vector<ItemUnlock> notices;
    for (const auto& car : CarInventory::instance().bodyworks->bodyworks) {
        const int needed = car->purchaseConfig.unlockWithStars;
        // A threshold at or below the old total was met earlier. Going from 10 to 14 stars, a car
        // needing 10 is skipped, one needing 12 is unlocked and one needing 17 lacks 3.
        if (needed <= previous || SaveCarConfig::Load(car->ident, true, PrivateCopy)->purchased) continue;
        const int missing = std::max(needed - current, 0);
        notices.push_back({
            .isUnlocked = missing == 0,
            .unlockType = ItemUnlock::UnlockType::Car,
            .ident = car->ident,
            .icon = car->icon,
            .description = missing == 0
                               ? localizedStringCarUnlocked.Get()
                               : localizedStringLeftToUnlock.Get("<sprite name=Star>" + std::to_string(missing)),
            .levelsLeftToUnlock = missing,
        });
    }
    // Stable, so that cars that are as near come in the catalogue's order.
    std::stable_sort(notices.begin(), notices.end(), [](const ItemUnlock& a, const ItemUnlock& b) {
        return a.levelsLeftToUnlock < b.levelsLeftToUnlock;
    });
    for (size_t index = 0; index < notices.size(); ++index) {
        // Unlocked cars sort first, so the first notice has stars missing only when this payout
        // unlocked nothing.
        if (notices[index].levelsLeftToUnlock == 0 || (index == 0 && notifyNextToUnlockItem))
            onItemUnlockChanged(notices[index]);
    }
}

}  // namespace vantrel
