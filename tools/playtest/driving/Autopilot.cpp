/*
 * Puts a computer driver in the player's car for the length of a mission. Engage picks or builds
 * the route and adds the component, which takes the input from the player as it is enabled. Each
 * physics step then lets the driver steer only while the mission is started. The end of the
 * mission, won or lost, disables the component and with it the driver.
 */
#include "tools/playtest/driving/Autopilot.h"

#include "game/ai/CarAIControllerRace.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointNavigator.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

// A flick lasts from 3 to 3.4 seconds on the timer, which then starts again.
constexpr float FLICK_PERIOD = 3, FLICK_DURATION = 0.4f;  ///< Seconds.
constexpr float FLICK_MIN_KMH = 50;
constexpr float TOUR_REACH = 2000;  ///< Metres.

CarPhysics& PlayerCar() {
    if (!CarPhysics::player || !MissionManager::instance) throw PlayError("no mission is loaded");
    return *CarPhysics::player;
}

}  // namespace

REGISTER_TYPE(Autopilot);

void Autopilot::Engage() {
    Node& car = PlayerCar().GetNode();
    const MissionConfig& config = *MissionDataManager::instance->missionConfig;
    if (config.missionType == MissionType::Sandbox) throw PlayError("free roam has no route");
    if (config.missionType == MissionType::ReachTargets) return Engage(config.reachTargets.targets);
    if (config.missionType == MissionType::ReachScore) {
        const Vec3 start = config.reachScore.startPosition, ahead = config.reachScore.GetDirection();
        // A score mission has no route, so one is made up. With a direction of length 1 it leads
        // 200 metres straight ahead, then far off at a slant.
        Engage({start, start + ahead * (TOUR_REACH / 10), start + (ahead - Cross(UP, ahead)) * TOUR_REACH});
        // Set afterwards, because the component exists only once the call above has added it.
        car.Get<Autopilot>()->_showsOff = true;
        return;
    }
    Disengage();
    // Other missions use the driver that the car already carries, so no path is built.
    car.Add<Autopilot>()._driver = car.InChildren<CarAIController>();
}

void Autopilot::Engage(std::vector<Vec3> places) {
    CarPhysics& car = PlayerCar();
    Disengage();
    WaypointNavigator& navigator = WaypointNavigator::CreatePath(WaypointSystem::instance, places);
    navigator.BuildPath();
    const std::shared_ptr<WaypointPath> path = navigator.currentPath();
    // The navigator served only to find the path, which the shared pointer keeps alive. It goes
    // before the check, so a failed search leaves no node behind.
    navigator.GetNode().DestroyNow();
    if (!path) throw PlayError("no road leads there");

    CarAIController& driver =
        CarAIController::AddControllerRaceComponent(car, {{car}}, CarAIWaypointSystem::CreateSystem(*path));
    // Stays off until OnPhysicsStep sees that the mission has started.
    driver.enableCarHandler = false;
    car.GetNode().Add<Autopilot>()._driver = driver;
}

void Autopilot::Disengage() {
    const Ref<Autopilot> engaged = PlayerCar().Get<Autopilot>();
    if (!engaged) return;
    // An autopilot that the mission's end has disabled no longer holds the input, so nothing is
    // given back for it.
    if (engaged->IsEnabled()) engaged->_car->EnableUserInput(true);
    engaged->DestroyNow();
}

void Autopilot::OnEnable() {
    _car = Get<CarPhysics>();
    _car->EnableUserInput(false);
    Listen(MissionManager::onMissionFinished, [this] { SetEnabled(false); });
    Listen(MissionManager::onMissionFailed, [this] { SetEnabled(false); });
}

void Autopilot::OnDisable() {
    if (_driver) _driver->enableCarHandler = false;
}

void Autopilot::OnPhysicsStep() {
    _driver->enableCarHandler = MissionManager::instance->currentMission->IsStarted();
    if (_showsOff && _driver->enableCarHandler) ShowOff();
}

// Runs after the driver in each step and overwrites its inputs for as long as a flick lasts. Below
// 50 km/h the timer pauses and keeps its value, so a flick broken off by a slow corner goes on
// later. Each flick steers to the other side than the last.
void Autopilot::ShowOff() {
    if (_car->GetStats().speedometer.speedKMH() < FLICK_MIN_KMH) return;
    _sinceFlick += Time::PHYSICS_STEP;
    if (_sinceFlick < FLICK_PERIOD) return;
    _car->SetHandrakeInput(1);
    _car->SetSteerInput(_side);
    if (_sinceFlick < FLICK_PERIOD + FLICK_DURATION) return;
    _sinceFlick = 0;
    _side = -_side;
}

}  // namespace vantrel
