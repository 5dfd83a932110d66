/*
 * Keeps the player's level and experience in the SavePlayerLevel record and turns pending
 * experience into levels and prizes. AddXP only raises the pending amount; ConsumePendingXP later
 * spends it level by level, pays the prizes and returns the start and end points for a replay.
 * Reads go through getters that clamp the saved values to the level table, so a damaged record
 * still gives a usable level.
 */
#include "game/economy/level/PlayerLevelManager.h"

#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/common/SaturatingAdd.h"
#include "game/common/Singleton.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/save/SaveCommit.h"
#include "game/save/economy/SavePlayerLevel.h"

namespace vantrel {

REGISTER_TYPE(PlayerLevelData);
REGISTER_TYPE(PlayerLevelManager);

std::string PlayerLevel::GetRichTextSpriteFlatTag() {
    return "<sprite name=\"XP\">";
}

std::string PlayerLevel::GetFormattedQuantityAndIcon(int quantity, bool spacing, int iconSizePercent,
                                                     bool addSumSymbol) {
    return QuantityWithIcon(GetRichTextSpriteFlatTag(), quantity, spacing, iconSizePercent, addSumSymbol);
}

void PlayerLevel::Describe(Fields& fields) {
    fields("levelNumber", levelNumber);
    fields("xpRequired", xpRequired);
    fields("reward", reward);
}

void PlayerLevelData::Describe(Fields& fields) {
    fields("levels", levels, Required);
}

void PlayerLevelManager::Describe(Fields& fields) {
    fields("data", data, Required);
}

void PlayerLevelManager::OnCreate() {
    // A component that does not become the instance skips the checks below.
    if (!BecomeInstance(instance, *this)) return;
    if (data->levels.empty()) {
        // Everything that shows a level reads the first row, so a table without one cannot be played.
        Application::Fail("[PlayerLevelManager] The level table has no levels");
        return;
    }
    // Starts at the second row: the first level is where a player begins, so its cost and prize
    // are not used.
    for (size_t index = 1; index < data->levels.size(); ++index) {
        const PlayerLevel& level = data->levels[index];
        if (level.xpRequired <= 0)
            Log::Warning("[PlayerLevelManager] Level {} takes no experience, and comes with the one before it",
                         level.levelNumber);
        if (level.reward.rewardType == RewardPrize::RewardType::Car &&
            !CarInventory::instance().bodyworks->GetBodyworkByIdent(level.reward.carIdent))
            Log::Warning("[PlayerLevelManager] The car {} of level {} is not in the catalogue", level.reward.carIdent,
                         level.levelNumber);
    }
    ReportDamagedRecord();
}

// Only logs. The record keeps its values until ConsumePendingXP writes the clamped ones back.
void PlayerLevelManager::ReportDamagedRecord() const {
    const std::shared_ptr<const SavePlayerLevel> record = SavePlayerLevel::Load(ReadOnly);
    if (record->playerLevelIndex < 0 || record->playerLevelIndex > LastIndex() || record->playerLevelXP < 0 ||
        record->playerLevelXPPending < 0) {
        Log::Warning(
            "[PlayerLevelManager] The saved level {} with {} experience and {} pending does not fit the "
            "table of {} levels, and is read as level {} with {} and {}",
            record->playerLevelIndex, record->playerLevelXP, record->playerLevelXPPending, data->levels.size(),
            GetCurrentLevelIndex() + 1, GetCurrentXP(), std::max(record->playerLevelXPPending, 0));
    }
}

void PlayerLevelManager::AddXP(int xp, const std::string& from, std::string_view stageXPIdent) {
    // Nothing is saved for zero or less, so the pick-up named by stageXPIdent is not marked as
    // rewarded either.
    if (xp <= 0) return;
    const std::shared_ptr<SavePlayerLevel> record = SavePlayerLevel::Load(PrivateCopy);
    record->playerLevelXPPending = SaturatingAdd(record->playerLevelXPPending, xp);
    // The mark and the experience go into the same record and the same save, so neither is stored
    // without the other.
    if (!stageXPIdent.empty()) record->SetStageXPRewarded(stageXPIdent);
    record->Save();
    onXPAdded(xp, from);
}

PlayerLevelManager::XPConsumed PlayerLevelManager::ConsumePendingXP() {
    // The prizes and the level that says they are paid are saved as one.
    const SaveTogether levelUp;
    const std::shared_ptr<SavePlayerLevel> record = SavePlayerLevel::Load(PrivateCopy);
    // These three are references into the record: the loop below edits the copy that is saved at
    // the end. The clamped values replace the saved ones first.
    int& pending = record->playerLevelXPPending = std::max(record->playerLevelXPPending, 0);
    int& index = record->playerLevelIndex = GetCurrentLevelIndex();
    int& xp = record->playerLevelXP = GetCurrentXP();
    // Copies the starting point before the loop changes it.
    XPConsumed consumed{pending, index, xp};
    record->playerLevelXPAccum = SaturatingAdd(record->playerLevelXPAccum, pending);

    // With 30 experience, 200 pending and next levels taking 100 and 150, the first needs 70 and
    // leaves 130 pending. That is less than 150, so the player ends one level up with 130
    // experience and nothing pending. A level that takes 0 is passed even with nothing pending.
    for (; index < LastIndex(); ++index) {
        const int need = RequiredFor(index + 1) - xp;
        if (pending < need) {
            xp += std::exchange(pending, 0);
            break;
        }
        pending = SaturatingAdd(pending, -need);
        xp = 0;
    }
    consumed.toLevelIndex = index;
    consumed.toXP = xp;
    lastXPConsumed = consumed;

    // The starting level was paid earlier, so payment begins one above it and includes the level
    // reached.
    for (int reached = consumed.fromLevelIndex + 1; reached <= index; ++reached) {
        data->levels[reached].reward.ConsumeReward("player_level_reward");
    }
    record->Save();
    return consumed;
}

bool PlayerLevelManager::IsXPPending() const {
    return SavePlayerLevel::Load(ReadOnly)->playerLevelXPPending > 0;
}

bool PlayerLevelManager::IsStageXPRewarded(std::string_view ident) const {
    return SavePlayerLevel::Load(ReadOnly)->IsStageXPRewarded(ident);
}

int PlayerLevelManager::GetCurrentLevelIndex() const {
    // The clamp needs at least one level in the table, which OnCreate checks.
    return Clamp(SavePlayerLevel::Load(ReadOnly)->playerLevelIndex, 0, LastIndex());
}

int PlayerLevelManager::GetCurrentXP() const {
    // Never more than the next level takes, which a damaged record could otherwise give back as pending experience.
    const int xp = std::max(SavePlayerLevel::Load(ReadOnly)->playerLevelXP, 0);
    const int index = GetCurrentLevelIndex();
    // With 100 required, a saved 250 is read as 100, so the need in ConsumePendingXP is 0 and
    // never negative.
    return index < LastIndex() ? std::min(xp, RequiredFor(index + 1)) : 0;
}

// Does not check the index: callers pass index + 1 only when index is below LastIndex.
int PlayerLevelManager::RequiredFor(int index) const {
    return std::max(data->levels[index].xpRequired, 0);
}

// The pointer leads into the table itself. A null for index + 1 is also how callers learn that a
// level is the last.
const PlayerLevel* PlayerLevelManager::GetLevelWithIndex(int index) const {
    return index >= 0 && index <= LastIndex() ? &data->levels[index] : nullptr;
}

}  // namespace vantrel
