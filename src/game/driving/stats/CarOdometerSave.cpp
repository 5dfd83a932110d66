/*
 * Copies the saved distance of the player's car into its live odometer when a mission is
 * initialised, then writes it back whenever the car has covered more than 1000 further metres, and
 * once more on disable. OnMissionInitialized has to run first: until then _isInitialized keeps
 * OnFrame and OnDisable from replacing the stored distance with an unloaded one. For other cars
 * the flag stays false.
 */
#include "game/driving/stats/CarOdometerSave.h"

#include "game/car/model/CarModelLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {
namespace {

constexpr double SAVE_DISTANCE = 1000;
constexpr float SAVE_INTERVAL = 5;

}  // namespace

REGISTER_TYPE(CarOdometerSave);

void CarOdometerSave::OnCreate() {
    _car = Get<CarPhysics>();
}

void CarOdometerSave::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarOdometerSave::OnMissionInitialized);
}

void CarOdometerSave::OnMissionInitialized() {
    if (!_car->IsPlayer()) return;
    // The loaded value is also the baseline for the next save: loaded at 5000, the odometer must
    // pass 6000 before OnFrame saves.
    _lastSaveDistance = _car->GetStats().odometer.distanceUnits = LoadRecord()->distanceTravelled;
    _isInitialized = true;
}

void CarOdometerSave::OnFrame() {
    const double distance = _car->GetStats().odometer.distanceUnits;
    if (!_isInitialized || distance <= _lastSaveDistance + SAVE_DISTANCE) return;
    _lastSaveDistance = distance;
    Save(false);
}

void CarOdometerSave::OnDisable() {
    if (_isInitialized) Save(false);
}

// Writes whatever the odometer holds, so an outside caller must check isInitialized() first.
void CarOdometerSave::Save(bool checkSaveTime) {
    if (checkSaveTime && Time::Now() - _lastSaveTime < SAVE_INTERVAL) return;
    const std::shared_ptr<SaveCarConfig> record = LoadRecord();
    record->distanceTravelled = static_cast<float>(_car->GetStats().odometer.distanceUnits);
    record->Save();
    _lastSaveTime = Time::Now();
}

std::shared_ptr<SaveCarConfig> CarOdometerSave::LoadRecord() const {
    return SaveCarConfig::Load(_car->GetModelLoader()->configModel->bodywork.ident, true, PrivateCopy);
}

}  // namespace vantrel
