/*
 * Fills two parts of the stage summary, the rows of stars and the stage's name, from the mission
 * currently chosen. Both read it again on every enable and keep nothing in between.
 */
#include "game/economy/stage_summary/UIStageSummary.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/common/TransformParams.h"
#include "game/economy/stage_summary/UIStageMissionRow.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/data/MissionData.h"
#include "game/world/stages/StageData.h"

namespace vantrel {

REGISTER_TYPE(UIStageMissionsPanel);
REGISTER_TYPE(UIStageHeader);

namespace {

// Null when no mission is chosen or when the mission has no stage; both callers then stay empty.
std::shared_ptr<StageData> ChosenStage() {
    const std::shared_ptr<MissionData> mission = CurrentMission::Data();
    return mission ? mission->stage() : nullptr;
}

}  // namespace

void UIStageMissionsPanel::Describe(Fields& fields) {
    fields("missionContainerRoot", missionContainerRoot, Required);
    fields("rowPrefab", rowPrefab, Required);
}

void UIStageMissionsPanel::OnEnable() {
    // Cleared before the stage is looked up, because MakeRows only adds rows and those of an
    // earlier stage would remain.
    DestroyChildren(*missionContainerRoot);
    if (const std::shared_ptr<StageData> stage = ChosenStage())
        UIStageMissionRow::MakeRows(*stage, rowPrefab, *missionContainerRoot);
}

void UIStageHeader::Describe(Fields& fields) {
    fields("text", text, Required);
}

void UIStageHeader::OnEnable() {
    text->SetText("");
    if (const std::shared_ptr<StageData> stage = ChosenStage()) text->SetKey(stage->localizedName);
}

}  // namespace vantrel
