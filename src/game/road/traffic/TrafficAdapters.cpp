/*
 * Connects two traffic systems to the game's missions and player car. Traffic is held back until a
 * mission that permits it has been initialized and there is a player to follow. When a car's
 * position is reset, nearby vehicles are removed. A traffic vehicle that a car hits hard stops
 * driving and flashes both blinkers until it is disabled.
 */
#include "game/road/traffic/TrafficAdapters.h"

#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionDataManager.h"
#include "kit/traffic/Traffic.h"
#include "kit/traffic/TrafficVehicle.h"
#include "kit/traffic/TrafficVehicleLights.h"

namespace vantrel {
namespace {

/// Metres.
constexpr float RESET_CLEARANCE = 12;
/// N·s.
constexpr float HARD_HIT = 5000;
// Linear damping of a vehicle after a hard hit, so that it soon comes to rest.
constexpr float STOPPED_DAMPING = 10;

// Distance is taken between node positions, not between the bodies' surfaces. Empty traffic is
// ignored.
void ClearAround(const CarPhysics& car, const Ref<Traffic>& traffic) {
    if (!traffic) return;
    for (const Ref<TrafficVehicle>& vehicle : traffic->Vehicles()) {
        if (Distance(vehicle->GetNode().Position(), car.GetNode().Position()) < RESET_CLEARANCE)
            traffic->RemoveVehicle(*vehicle);
    }
}

}  // namespace

REGISTER_TYPE(TrafficSystemAutoPlayer);
REGISTER_TYPE(TrafficSystemAvoiderOnResetPlayer);
REGISTER_TYPE(TrafficSystemVehicleCollisionHandler);
REGISTER_TYPE(CityTrafficAutoPlayerTrafficSystem);
REGISTER_TYPE(CityTrafficAvoiderOnResetPlayer);

void TrafficSystemAutoPlayer::Describe(Fields& fields) {
    fields("enableTrafficCarLights", enableTrafficCarLights);
}

void TrafficSystemAutoPlayer::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &TrafficSystemAutoPlayer::OnMissionInitialized);
}

void TrafficSystemAutoPlayer::OnStart() {
    Start(HandOver());
}

// Only notes the answer; `HandOver` acts on it once the player exists too, so either may come
// first.
void TrafficSystemAutoPlayer::OnMissionInitialized(Mission& mission) {
    _isMissionInitialized = true;
    _isTrafficAllowedInMission = mission.IsTrafficAllowed();
}

Routine TrafficSystemAutoPlayer::HandOver() {
    while (!CarPhysics::player || !_isMissionInitialized) co_await NextFrame();
    // The routine ends here for good, so this component leaves the traffic as it was.
    if (!_isTrafficAllowedInMission) co_return;

    const Ref<PooledTraffic> traffic = Get<PooledTraffic>();
    // The player is set before the traffic is enabled, so it starts with someone to follow.
    traffic->player = CarPhysics::player->GetNode();
    traffic->SetEnabled(true);
    if (enableTrafficCarLights) traffic->SetMainLights(true);
}

void TrafficSystemAvoiderOnResetPlayer::OnEnable() {
    // The instance is looked up at each reset, so traffic that appears later is found too.
    Listen(CarPhysics::onResetPosition, [](CarPhysics& car) { ClearAround(car, PooledTraffic::instance); });
}

void TrafficSystemVehicleCollisionHandler::OnCreate() {
    _vehicleComponent = Get<TrafficVehicle>();
    // Read before any hit can change it, so that `OnDisable` can restore it and the vehicle drives
    // normally when enabled again.
    _dragOrig = Get<RigidBody>()->linearDamping;
}

void TrafficSystemVehicleCollisionHandler::OnDisable() {
    _blink = false;
    Get<RigidBody>()->linearDamping = _dragOrig;
}

void TrafficSystemVehicleCollisionHandler::OnFrame() {
    if (!_blink) return;
    _vehicleComponent->Lights().blinker = Blinker::Both;
    _vehicleComponent->Lights().Refresh(Time::Real());
}

void TrafficSystemVehicleCollisionHandler::OnCollisionEnter(const Collision& collision) {
    // The car must be on the very node that was hit. A 1000 kg body has to change speed by more
    // than 5 m/s to pass the limit.
    if (!collision.otherNode || !collision.otherNode->Get<CarPhysics>() || Length(collision.impulse) <= HARD_HIT)
        return;
    _vehicleComponent->StopDriving();
    _vehicleComponent->Body().linearDamping = STOPPED_DAMPING;
    _blink = true;
}

void CityTrafficAutoPlayerTrafficSystem::Describe(Fields& fields) {
    fields("carsContainer", carsContainer, Required);
}

void CityTrafficAutoPlayerTrafficSystem::OnCreate() {
    _system = Get<CityTraffic>();
    // With a player already assigned, the traffic is left running. Otherwise it and its cars stay
    // off until a free-roam mission is initialized.
    if (_system->player) return;
    _system->SetEnabled(false);
    carsContainer->SetActive(false);
}

void CityTrafficAutoPlayerTrafficSystem::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CityTrafficAutoPlayerTrafficSystem::OnMissionInitialized);
}

void CityTrafficAutoPlayerTrafficSystem::OnMissionInitialized() {
    const Ref<MissionDataManager>& holder = MissionDataManager::instance;
    const bool isFreeRoam =
        holder && holder->missionConfig && holder->missionConfig->missionType == MissionType::Sandbox;
    // Nothing waits here, so the player's car must exist by the time the mission is initialized.
    if (!isFreeRoam || !CarPhysics::player) return;
    carsContainer->SetActive(true);
    _system->player = CarPhysics::player->GetNode();
    _system->SetEnabled(true);
}

void CityTrafficAvoiderOnResetPlayer::Describe(Fields& fields) {
    fields("traffic", traffic, Required);
}

void CityTrafficAvoiderOnResetPlayer::OnEnable() {
    // Clears the traffic assigned in the field, not the shared pooled one.
    Listen(CarPhysics::onResetPosition, [this](CarPhysics& car) { ClearAround(car, traffic); });
}

}  // namespace vantrel
