/*
 * Builds the rows that count a stage's stars, one for each listed kind of mission or side mission
 * that the stage contains. MakeRows instantiates the prefab for each such kind and calls the
 * Refresh that matches it. Main kinds take their icon and name from MissionInventory, side kinds
 * from the row's own fields; both then pass their star figures to ShowStars.
 */
#include "game/economy/stage_summary/UIStageMissionRow.h"

#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/common/ColorExtension.h"
#include "game/missions/data/MissionInventory.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/stages/StageData.h"

namespace vantrel {

REGISTER_TYPE(UIStageMissionRow);

void UIStageMissionRow::MakeRows(const StageData& stage, const std::shared_ptr<Template>& prefab, Node& parent) {
    using enum MissionType;
    using enum SideMissionType;
    // The generic parameter lets one lambda serve both enums: the type of the argument picks the
    // Refresh overload.
    const auto addRow = [&](auto type) { Instantiate(prefab, parent).Get<UIStageMissionRow>()->Refresh(stage, type); };
    // Rows are added in this order, and a kind left out of the list gets no row.
    for (const MissionType type : {Race, Drag, TimeAttack, TimeAttackWithCheckpoints, ReachScore, ReachTargets}) {
        if (!stage.GetMissionsWithType(type).empty()) addRow(type);
    }
    // None counts as a kind here, so side missions of that type get a row too, without icon or
    // name.
    for (const SideMissionType type : {None, SpeedRadar, Jump, Looping, VerticalJump}) {
        if (!stage.GetSideMissionsWithType(type).empty()) addRow(type);
    }
}

void UIStageMissionRow::Describe(Fields& fields) {
    fields("imageIcon", imageIcon, Required);
    fields("textName", textName, Required);
    fields("textStars", textStars, Required);
    fields("localizedStringSideMissionRadar", localizedStringSideMissionRadar);
    fields("localizedStringSideMissionJump", localizedStringSideMissionJump);
    fields("localizedStringSideMissionLooping", localizedStringSideMissionLooping);
    fields("localizedStringSideMissionVerticalJump", localizedStringSideMissionVerticalJump);
    fields("spriteSideMissionRadar", spriteSideMissionRadar);
    fields("spriteSideMissionJump", spriteSideMissionJump);
    fields("spriteSideMissionLooping", spriteSideMissionLooping);
    fields("spriteSideMissionVerticalJump", spriteSideMissionVerticalJump);
}

void UIStageMissionRow::Refresh(const StageData& stage, MissionType type) {
    // Without an entry in the inventory the icon and name stay as the prefab has them, but the
    // stars are still filled in.
    if (const MissionDataMeta* meta = MissionInventory::instance().GetMetaWithType(type))
        ShowKind(meta->icon, meta->localizedName);
    ShowStars(SaveMission::GetCollectedStars(stage, type), stage.GetMissionsWithType(type).size());
}

void UIStageMissionRow::Refresh(const StageData& stage, SideMissionType type) {
    switch (type) {
        case SideMissionType::SpeedRadar: ShowKind(spriteSideMissionRadar, localizedStringSideMissionRadar); break;
        case SideMissionType::Jump: ShowKind(spriteSideMissionJump, localizedStringSideMissionJump); break;
        case SideMissionType::Looping: ShowKind(spriteSideMissionLooping, localizedStringSideMissionLooping); break;
        case SideMissionType::VerticalJump:
            ShowKind(spriteSideMissionVerticalJump, localizedStringSideMissionVerticalJump);
            break;
        case SideMissionType::None: ShowKind(nullptr, {}); break;
    }
    ShowStars(SaveSideMission::GetCollectedStars(stage, type), stage.GetSideMissionsWithType(type).size());
}

void UIStageMissionRow::ShowKind(const std::shared_ptr<Sprite>& icon, const LocalizedText& name) {
    imageIcon->sprite = icon;
    // The box is switched off when there is no sprite, so that a row never shows an empty image.
    imageIcon->SetEnabled(icon != nullptr);
    textName->SetKey(name);
}

void UIStageMissionRow::ShowStars(int collected, size_t missionCount) {
    const std::string collectedText = ColorExtension::TagString(Color::WHITE, std::to_string(collected));
    // With 4 stars won in 3 missions this reads 4 over three times STARS_PER_MISSION, and only the
    // 4 is tagged white.
    textStars->SetText(Format::Text("{0}/{1}", collectedText, StageData::STARS_PER_MISSION * missionCount));
}

}  // namespace vantrel
