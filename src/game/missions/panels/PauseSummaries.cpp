/*
 * Builds the two lists of the pause screen, the current daily missions and the stage's mission
 * rows. Each list throws away its old rows and makes new ones from a template whenever it is
 * enabled, so it shows the progress of that moment. A daily row receives its progress from the
 * list and writes its own text later, when it starts.
 */
#include "game/missions/panels/PauseSummaries.h"

#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "game/common/TransformParams.h"
#include "game/economy/daily_missions/DailyMissionInventory.h"
#include "game/economy/stage_summary/UIStageMissionRow.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/data/MissionData.h"
#include "game/world/stages/StageData.h"

namespace vantrel {

REGISTER_TYPE(UIPauseDailyMissionRow);
REGISTER_TYPE(UIPauseDailyMissionResume);
REGISTER_TYPE(UIPauseStageResume);

void UIPauseDailyMissionRow::Describe(Fields& fields) {
    fields("description", description, Required);
    fields("check", check, Required);
    fields("canvasGroup", canvasGroup, Required);
}

void UIPauseDailyMissionRow::OnStart() {
    if (!progress) return;
    // Either the config or the catalogue entry may be missing. The description then keeps its
    // present text, while the check mark and fading still apply.
    const auto data =
        progress->config ? DailyMissionInventory::instance().GetDailyMission(progress->config->ident) : nullptr;
    if (data) description->SetText(data->GetLocalizedDescription(*progress));
    check->SetActive(progress->completed);
    canvasGroup->alpha = progress->completed ? 0.7f : 1;
}

void UIPauseDailyMissionResume::Describe(Fields& fields) {
    fields("missionContainerRoot", missionContainerRoot, Required);
    fields("rowPrefab", rowPrefab, Required);
    fields("emptyNote", emptyNote, Required);
}

void UIPauseDailyMissionResume::OnEnable() {
    // Without this, the rows of the previous pause would stay above the new ones.
    DestroyChildren(*missionContainerRoot);
    bool isAnyShown = false;
    for (const auto& progress : SaveDailyMission::Load(PrivateCopy)->GetCurrentDailyMissions()) {
        // A mission that the catalogue no longer has cannot say what it asks.
        if (!progress->config || !DailyMissionInventory::instance().GetDailyMission(progress->config->ident)) continue;
        // The progress is handed over right after the row is made, because OnStart reads it once
        // and does nothing when it is null.
        Instantiate(rowPrefab, missionContainerRoot).Get<UIPauseDailyMissionRow>()->progress = progress;
        isAnyShown = true;
    }
    emptyNote->SetActive(!isAnyShown);
}

void UIPauseStageResume::Describe(Fields& fields) {
    fields("textStageName", textStageName, Required);
    fields("missionContainerRoot", missionContainerRoot, Required);
    fields("rowPrefab", rowPrefab, Required);
}

void UIPauseStageResume::OnEnable() {
    DestroyChildren(*missionContainerRoot);
    const std::shared_ptr<MissionData> mission = CurrentMission::Data();
    const std::shared_ptr<StageData> stage = mission ? mission->stage() : nullptr;
    // Outside a mission, or in one without a stage, the list stays empty and the name label is
    // left as it was.
    if (!stage) return;
    textStageName->SetKey(stage->localizedName);
    UIStageMissionRow::MakeRows(*stage, rowPrefab, *missionContainerRoot);
}

}  // namespace vantrel
