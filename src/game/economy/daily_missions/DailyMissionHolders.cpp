/*
 * Decides when the daily mission kinds below a node are switched on. The car's handler starts with
 * all of them off and waits for the race mission to be initialized; then it either deactivates its
 * node, when the car is not the player's, or enables the kinds named by today's unfinished
 * entries. The other component only passes each refresh on to the kinds below it.
 */
#include "game/economy/daily_missions/DailyMissionHolders.h"

#include "game/driving/CarPhysics.h"
#include "game/economy/daily_missions/DailyMissionInventory.h"
#include "game/economy/daily_missions/DailyMissionManager.h"
#include "game/economy/daily_missions/IDailyMission.h"
#include "game/missions/MissionManager.h"
#include "game/save/economy/SaveDailyMission.h"

namespace vantrel {

REGISTER_TYPE(CarDailyMissionHandler);
REGISTER_TYPE(DailyMissionEnablerOnRefresh);

void CarDailyMissionHandler::OnCreate() {
    _car = GetNode().InParents<CarPhysics>(Inactive::Include);
    for (const Ref<IDailyMission>& kind : GetNode().AllInChildren<IDailyMission>(Inactive::Include))
        kind->SetEnabled(false);
}

void CarDailyMissionHandler::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarDailyMissionHandler::OnMissionInitialized);
    // A set handed out during a drive replaces yesterday's, whose kinds would otherwise write into today's entries.
    Listen(DailyMissionManager::onRefreshDailyMissions, [this] {
        // A refresh that comes before the race mission is initialized can be skipped, because
        // RefreshMissions reads the current set from the save at that point.
        if (!_isPlayers) return;
        for (const Ref<IDailyMission>& kind : GetNode().AllInChildren<IDailyMission>(Inactive::Include))
            kind->OnMissionsRefreshed();
    });
}

void CarDailyMissionHandler::OnMissionInitialized() {
    if (!_car || !_car->IsPlayer()) {
        GetNode().SetActive(false);
        return;
    }
    _isPlayers = true;
    RefreshMissions();
}

// This only switches kinds on: one that is not needed is left as it is. Completed entries are not
// collected, so a finished mission is not measured again.
void CarDailyMissionHandler::RefreshMissions() {
    std::vector<std::string> needed;
    for (const auto& entry : SaveDailyMission::Load(ReadOnly)->GetCurrentDailyMissions()) {
        if (entry->config && !entry->completed) needed.push_back(entry->config->ident);
    }
    for (const Ref<IDailyMission>& kind : GetNode().AllInChildren<IDailyMission>(Inactive::Include)) {
        if (kind->data && Contains(needed, kind->data->ident)) kind->SetEnabled(true);
    }
}

void DailyMissionEnablerOnRefresh::OnEnable() {
    Listen(DailyMissionManager::onRefreshDailyMissions, [this] {
        for (const Ref<IDailyMission>& kind : GetNode().AllInChildren<IDailyMission>()) kind->OnMissionsRefreshed();
    });
}

}  // namespace vantrel
