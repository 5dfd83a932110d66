/*
 * Remembers for each gate which car crossed it last and when, and compares the next crossing with
 * that. The first pair that includes the player is passed to ShowGap, which fills in the text,
 * colour and icon and lets HideLater take them away.
 */
#include "game/missions/display/UIRaceTimeGap.h"

#include "engine/ui/Label.h"
#include "game/common/TimeFormat.h"
#include "game/driving/CarPhysics.h"
#include "game/garage/widgets/UICarIcon.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/road/track/Checkpoint.h"

namespace vantrel {

REGISTER_TYPE(UIRaceTimeGap);

void UIRaceTimeGap::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("carIcon", carIcon, Required);
    fields("timeText", timeText, Required);
    fields("colorGapWinning", colorGapWinning);
    fields("colorGapLosing", colorGapLosing);
}

void UIRaceTimeGap::OnEnable() {
    Listen(MissionManager::onMissionInitialized,
           [this](Mission& mission) { GetNode().SetActive(mission.IsPositionResult()); });
    Listen(MissionManager::onMissionAborted, [this] { GetNode().SetActive(false); });
    Listen(MissionManager::onMissionFinished, [this] { GetNode().SetActive(false); });
    Listen(MissionManager::onMissionCarCrossedCheckpoint, &UIRaceTimeGap::OnCarCrossedCheckpoint);
}

void UIRaceTimeGap::OnCarCrossedCheckpoint(CarPhysics& car, Checkpoint& gate) {
    const Ref<Mission> mission = CurrentMission::Get();
    const std::shared_ptr<MissionResult> result = mission ? mission->GetResult(car) : nullptr;
    if (!result) return;
    auto info = std::ranges::find(_checkpointInfos, Ref<Checkpoint>(gate), &CheckpointInfo::gate);
    if (info == _checkpointInfos.end()) info = _checkpointInfos.insert(info, {.gate = gate});

    // One gap per gate. If opponents cross at 60.0 and 60.5 and the player at 61.0, the player is
    // compared with the second: 0.5. If the player crosses first, the next car supplies the gap.
    if (!info->isUsed && info->lastCar && (car.IsPlayer() || info->lastCar->IsPlayer())) {
        const float gap = result->time - info->lastTime;
        // Turned to the player's view: an opponent crossing 1.2 s after the player gives -1.2, so
        // the player leads.
        ShowGap(car.IsPlayer() ? *info->lastCar : car, car.IsPlayer() ? gap : -gap);
        info->isUsed = true;
    }
    info->lastCar = car;
    info->lastTime = result->time;
}

void UIRaceTimeGap::ShowGap(const CarPhysics& opponent, float gap) {
    const std::shared_ptr<MissionData> data = CurrentMission::Data();
    const int index = data && CurrentMission::Get() ? CurrentMission::Get()->GetCarIndex(opponent) : -1;
    // A car without an index in the mission leaves the display as it was.
    if (index < 0) return;
    // The sign is written by hand, hence the absolute value; a dead heat counts as winning.
    timeText->SetText((gap <= 0 ? "- " : "+ ") + FormatUtil::FormatTime(std::abs(gap)));
    timeText->color = gap <= 0 ? colorGapWinning : colorGapLosing;
    root->SetActive(true);
    Start(HideLater());

    // The icon list may be shorter than the list of cars or have empty entries; the gap is then
    // shown without an icon.
    const bool hasIcon = index < std::ssize(data->carIcons) && !data->carIcons[index].empty();
    carIcon->GetNode().SetActive(hasIcon);
    if (hasIcon) carIcon->Load(data->carIcons[index]);
}

Routine UIRaceTimeGap::HideLater() {
    co_await Seconds(2.5f);
    root->SetActive(false);
}

}  // namespace vantrel
