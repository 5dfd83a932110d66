/*
 * Describes the fields of a mission's set-up for loading and answers simple questions about it. It
 * also builds the player's car from the save, which `MissionLoader` adds to each run's copy, and a
 * default free roam for when no mission was chosen.
 */
#include "game/missions/data/MissionConfig.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/missions/data/MissionInventory.h"
#include "game/missions/data/MissionRival.h"
#include "game/missions/scenery/StartingPlaces.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/player/SavePlayer.h"

namespace vantrel {

void MissionConfig::Race::Describe(Fields& fields) {
    fields("checkpoints", checkpoints);
}

void MissionConfig::Drag::Describe(Fields& fields) {
    fields("size", size);
}

void MissionConfig::TimeAttack::Describe(Fields& fields) {
    fields("roadName", roadName);
}

void MissionConfig::ReachScore::Describe(Fields& fields) {
    fields("time", time);
    fields("startPosition", startPosition);
    fields("startRotationY", startRotationY);
}

void MissionConfig::ReachTargets::Describe(Fields& fields) {
    fields("targets", targets);
}

MissionConfig::Car MissionConfig::Car::CreatePlayer() {
    // A car that has left the catalogue gives way to the catalogue's default.
    const std::string ident = CarInventory::instance().bodyworks->CheckBodyworkAndReturnDefaultIfNotExists(
        SavePlayer::Load(PrivateCopy)->selectedCarIdent);
    Car car{.config = SaveCarConfig::Load(ident, true, PrivateCopy)->config, .isPlayer = true};
    // The tune is built separately and replaces whatever the loaded config held. Position and
    // direction are left at their defaults, for the caller or the mission to fill in.
    car.config->tune = CarTuneLoader::CreateConfigTune(ident);
    return car;
}

void MissionConfig::Car::Describe(Fields& fields) {
    fields("cpuAggressiveness", cpuAggressiveness);
    fields("rival", rival);
    fields("config", config);
    fields("isPlayer", isPlayer);
    fields("position", position);
    fields("forward", forward);
}

std::shared_ptr<MissionConfig> MissionConfig::CreateDefaultMissionSandbox() {
    Car car = Car::CreatePlayer();
    // Without a spawn point the car keeps the default position, but it still needs a direction.
    car.forward = FORWARD;
    if (const Ref<MissionSpawnPoint> spawn = Scenes::Find<MissionSpawnPoint>()) {
        car.position = spawn->GetNode().Position();
        car.forward = spawn->GetNode().Forward();
    }
    // `missionType` is left alone, since its default is already `Sandbox`.
    auto config = std::make_shared<MissionConfig>();
    config->cars = {car};
    return config;
}

void MissionConfig::Describe(Fields& fields) {
    fields("missionType", missionType);
    fields("race", race);
    fields("drag", drag);
    fields("timeAttack", timeAttack);
    // This type is an alias of `Race`, so it is described by the same `checkpoints` field, and a
    // change to `Race::Describe` affects both.
    fields("timeAttackWithCheckpoints", timeAttackWithCheckpoints);
    fields("reachScore", reachScore);
    fields("reachTargets", reachTargets);
    fields("cars", cars);
}

// The pointer leads into `cars`, so it must not be kept across a change to that vector. If several
// cars were marked, the first would be returned.
const MissionConfig::Car* MissionConfig::GetPlayerCar() const {
    const auto found = std::ranges::find_if(cars, &Car::isPlayer);
    return found == cars.end() ? nullptr : &*found;
}

bool MissionConfig::HasOpponents() const {
    // An empty list gives false, as `all_of` holds for no cars. The player alone gives false too,
    // while a single car that is not the player's gives true.
    return !std::ranges::all_of(cars, &Car::isPlayer);
}

const MissionDataMeta* MissionConfig::GetMeta() const {
    return MissionInventory::instance().GetMetaWithType(missionType);
}

}  // namespace vantrel
