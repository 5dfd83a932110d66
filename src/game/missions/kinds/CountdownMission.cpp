/*
 * Carries the state shared by missions with a countdown, from settling the cars to the start and a
 * disqualification. The start goes out as an event that this class hears as well, and that is how
 * the cars are released.
 */
#include "game/missions/kinds/CountdownMission.h"

#include "game/driving/CarPhysics.h"
#include "game/driving/recovery/CarResetChecker.h"
#include "game/missions/MissionManager.h"
#include "game/missions/display/UIMissionMessage.h"
#include "game/missions/intro/UIBlackBars.h"

namespace vantrel {

void CountdownMission::OnEnable() {
    Listen(MissionManager::onMissionAborted, [this] { _isAborted = true; });
    Listen(MissionManager::onMissionStarted, [this] {
        // Stops listening first, so the cars are released only once.
        StopListening(MissionManager::onMissionStarted);
        OnMissionStarted();
    });
}

Routine CountdownMission::Settle() {
    co_await WaitForCarsGroundedCoroutine();
    co_await Seconds(0.5f);
    _isInitialized = true;
}

Routine CountdownMission::RaceCountdown() {
    // Each count follows its second, so 0 and the start come ten seconds in.
    for (int count = 9; count >= 0; --count) {
        co_await Seconds(1);
        MissionManager::onMissionRaceCountdownChanged(count);
    }
    StartRun();
}

void CountdownMission::StartRun() {
    // Set before the event, so its listeners find the mission started.
    _isStarted = true;
    MissionManager::onMissionStarted(*this);
}

void CountdownMission::OnMissionStarted() {
    for (const Ref<CarPhysics>& car : cars) {
        car->EnableNeutralGear(false);
        car->GetChecker()->autoReset = true;
        FreezeCarRigidBodyOnXZ(*car, false);
    }
}

void CountdownMission::DisqualifyPlayer() {
    if (!IsUnderWay() || _isPlayerDisqualified) return;
    // Set before the calls below, so a listener that comes back here is turned away and the
    // failure is raised once.
    _isPlayerDisqualified = true;
    UIBlackBars::Show();
    UIMissionMessage::ShowFailMessage();
    MissionManager::onMissionFailed(*this);
}

}  // namespace vantrel
