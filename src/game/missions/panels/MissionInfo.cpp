/*
 * Fills the blocks that describe a mission: its kind and best time, its opponents, and its reward
 * tiers. Each block reads the mission from its data pointer and the player's past result from the
 * save, then writes both into its widgets in Refresh. With no data a block leaves its widgets
 * untouched, so data has to be set before the block is enabled, or Refresh called afterwards.
 */
#include "game/missions/panels/MissionInfo.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/common/TimeFormat.h"
#include "game/common/widgets/UIStar.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/garage/widgets/UICarIcon.h"
#include "game/garage/widgets/UIPerformanceClass.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionInventory.h"
#include "game/save/missions/SaveMission.h"

namespace vantrel {
namespace {

constexpr int OPPONENT_COUNT = 3;

// Returns the record by value, so callers can keep it after the loaded save is gone. A mission
// without a record gets a new one in that loaded copy.
SaveMission::Record SavedRecord(const MissionData& data) {
    return *SaveMission::Load(PrivateCopy)->GetOrCreateMission(data.ident);
}

// Says what a tier asks for: a time, a score or a finishing place. A timed tier without a time
// shows a dash, and place 2 gives a 2 followed by a smaller # sign.
std::string TierText(const MissionReward& tier, MissionType type, int position) {
    switch (type) {
        case MissionType::TimeAttack:
        case MissionType::TimeAttackWithCheckpoints:
        case MissionType::ReachTargets: return tier.time > 0 ? FormatUtil::FormatShortTime(tier.time) : "-";
        case MissionType::ReachScore: return Format::Number(tier.score, "N0");
        default: return Format::Text("{0}<size=70%>#</size>", position);
    }
}

}  // namespace

REGISTER_TYPE(UIMissionInfoBasic);
REGISTER_TYPE(UIMissionInfoOpponentRow);
REGISTER_TYPE(UIMissionInfoOpponents);
REGISTER_TYPE(UIMissionInfoRewardRow);
REGISTER_TYPE(UIMissionInfoRewards);

void ShowMissionKind(const MissionData& data, ImageBox& icon, Label& name) {
    const MissionDataMeta* meta = data.config.GetMeta();
    // A missing meta leaves a null sprite, and the box is then switched off rather than drawn
    // without a picture.
    icon.sprite = meta ? meta->icon : nullptr;
    icon.SetEnabled(icon.sprite != nullptr);
    name.SetKey(meta ? meta->localizedName : LocalizedText());
}

void UIMissionInfoBasic::Describe(Fields& fields) {
    fields("icon", icon, Required);
    fields("textMissionType", textMissionType, Required);
    fields("textMissionName", textMissionName, Required);
    fields("personalBestRoot", personalBestRoot, Required);
    fields("textPersonalBest", textPersonalBest, Required);
    fields("stars", stars, Required);
    fields("requirementsRoot", requirementsRoot, Required);
    fields("requirementsContainer", requirementsContainer, Required);
    fields("requirementNitroUpgrade", requirementNitroUpgrade, Required);
    fields("requirementAllWheelDrive", requirementAllWheelDrive, Required);
    fields("requirementRearWheelDrive", requirementRearWheelDrive, Required);
    fields("requirementFrontWheelDrive", requirementFrontWheelDrive, Required);
}

void UIMissionInfoBasic::Refresh() {
    if (!data) return;
    const SaveMission::Record record = SavedRecord(*data);
    ShowMissionKind(*data, *icon, *textMissionType);
    textMissionName->SetKey(data->localization);
    // A best time of zero stands for no time yet, so the whole personal best part is hidden.
    personalBestRoot->SetActive(record.bestTime > 0);
    if (record.bestTime > 0) textPersonalBest->SetText(TimeUtil::FormatTime(record.bestTime));
    stars->SetStar(record.stars, 3, false);

    using enum CarConfigTuneWheelDriveEnum;
    const MissionRequirements& needs = data->requirements;
    requirementNitroUpgrade->SetActive(needs.isNitroUpgradeRequired);
    // The mission holds a single wheelDrive value, so at most one of these three badges shows. The
    // value counts only while isWheelDriveRequired is set.
    requirementAllWheelDrive->SetActive(needs.isWheelDriveRequired && needs.wheelDrive == AllWheelDrive);
    requirementRearWheelDrive->SetActive(needs.isWheelDriveRequired && needs.wheelDrive == RearWheelDrive);
    requirementFrontWheelDrive->SetActive(needs.isWheelDriveRequired && needs.wheelDrive == FrontWheelDrive);
    // Has to follow the badges above, because it reads their flags to decide whether the heading
    // has anything to show. It asks for each badge's own flag, as the root around them may still
    // be hidden from an earlier refresh.
    requirementsRoot->SetActive(std::ranges::any_of(requirementsContainer->Children(),
                                                    [](const Ref<Node>& badge) { return badge->IsActiveSelf(); }));
}

void UIMissionInfoOpponentRow::Describe(Fields& fields) {
    fields("icon", icon, Required);
    fields("performanceClass", performanceClass, Required);
}

void UIMissionInfoOpponentRow::SetCarConfigAndIcon(const CarConfig* config, const ContentRef& picture) {
    performanceClass->GetNode().SetActive(config != nullptr);
    if (config) performanceClass->SetCarConfig(*config->tune);
    icon->GetNode().SetActive(!picture.empty());
    if (!picture.empty()) icon->Load(picture);
}

void UIMissionInfoOpponents::Describe(Fields& fields) {
    fields("opponentsContainer", opponentsContainer, Required);
}

void UIMissionInfoOpponents::Refresh() {
    if (!data) return;
    const std::vector<MissionConfig::Car>& cars = data->config.cars;
    // The rows appear only for exactly three cars. With two or four the container is hidden and
    // the rows are not filled.
    opponentsContainer->SetActive(cars.size() == OPPONENT_COUNT);
    if (cars.size() != OPPONENT_COUNT) return;
    // The smaller count keeps the loop inside the container when it has fewer than three children.
    for (int i = 0; i < std::min(OPPONENT_COUNT, opponentsContainer->ChildCount()); ++i) {
        // The list of pictures may be shorter than the list of cars. An opponent without a picture
        // gets an empty reference, which hides the icon but keeps the performance class.
        const ContentRef picture = i < std::ssize(data->carIcons) ? data->carIcons[i] : ContentRef();
        if (const Ref<UIMissionInfoOpponentRow> row = opponentsContainer->Child(i).Get<UIMissionInfoOpponentRow>())
            row->SetCarConfigAndIcon(cars[i].config.get(), picture);
    }
}

void UIMissionInfoRewardRow::Describe(Fields& fields) {
    fields("rewardRow", rewardRow, Required);
}

void UIMissionInfoRewardRow::Populate(const MissionReward& reward, MissionType missionType, int position,
                                      bool claimed) {
    rewardRow->SetReward(TierText(reward, missionType, position), reward.stars, reward.reward, claimed);
}

void UIMissionInfoRewards::Describe(Fields& fields) {
    fields("rewardsContainer", rewardsContainer, Required);
}

void UIMissionInfoRewards::Refresh() {
    if (!data) return;
    const int best = SavedRecord(*data).position;
    bool hasTier = true;
    for (int position = 1; position <= rewardsContainer->ChildCount(); ++position) {
        const MissionReward* tier = data->GetRewardWithPosition(position);
        // Once one position lacks a tier, every later row is hidden too. With tiers for 1 and 3
        // but not 2, only the first row shows.
        hasTier = hasTier && tier;
        Node& row = rewardsContainer->Child(position - 1);
        const Ref<UIMissionInfoRewardRow> filled = row.Get<UIMissionInfoRewardRow>();
        row.SetActive(hasTier && filled);
        // A better place also claims the tiers below it: a best position of 2 marks rows 2 and 3
        // as claimed, but not row 1. The test for zero matters, since a player without a position
        // would otherwise have claimed every row.
        if (hasTier && filled)
            filled->Populate(*tier, data->config.missionType, position, best > 0 && position >= best);
    }
}

}  // namespace vantrel
