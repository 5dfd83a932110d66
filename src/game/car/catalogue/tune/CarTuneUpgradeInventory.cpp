/*
 * Turns the catalogue's upgrade levels into tunes that hold only differences, ready to be added to
 * a car's default tune. A request passes from the upgrade to one of its levels and on to that
 * level's entry for the car. Where a link is missing, the answer is an empty tune rather than an
 * error, so callers can add the result without checking it.
 */
#include "game/car/catalogue/tune/CarTuneUpgradeInventory.h"

#include "engine/content/Assets.h"
#include "game/car/catalogue/CarInventory.h"

namespace vantrel {

REGISTER_TYPE(CarDataTuneUpgrade);
REGISTER_TYPE(CarTuneUpgradeInventory);

// Only the car's ident is Required. The figures default to 0, which adds nothing, so an entry need
// name just what it changes.
void CarTuneUpgradeLevelConfig::Describe(Fields& fields) {
    fields("carIdent", carIdent, Required);
    fields("engineMaxRPM", engineMaxRPM);
    fields("engineTorque", engineTorque);
    fields("engineNitroTorque", engineNitroTorque);
    fields("engineNitroDuration", engineNitroDuration);
    fields("engineTurboPressure", engineTurboPressure);
    fields("transmissionNumGears", transmissionNumGears);
    fields("transmissionShiftingDuration", transmissionShiftingDuration);
    fields("chassisWeightKG", chassisWeightKG);
    fields("suspensionStabilizer", suspensionStabilizer);
    fields("tireGrip", tireGrip);
    fields("brakePower", brakePower);
    fields("aerodynamicsDownforce", aerodynamicsDownforce);
    fields("aerodynamicsAirResistance", aerodynamicsAirResistance);
}

// Starts from an empty tune because the fields that an upgrade does not cover, such as the gear
// ratios, must add nothing. The figures are differences: a chassisWeightKG of -50 takes a car of
// 1400 kg to 1350.
CarConfigTune CarTuneUpgradeLevelConfig::CreateConfigTune() const {
    CarConfigTune tune = CarConfigTune::CreateEmpty();
    tune.engine.maxRPM = engineMaxRPM;
    tune.engine.torque = engineTorque;
    tune.engine.nitroTorque = engineNitroTorque;
    tune.engine.nitroDuration = engineNitroDuration;
    tune.engine.turboPressure = engineTurboPressure;
    tune.transmission.numGears = transmissionNumGears;
    tune.transmission.shiftingDuration = transmissionShiftingDuration;
    tune.chassis.weightKG = chassisWeightKG;
    tune.suspension.stabilizer = suspensionStabilizer;
    tune.tire.tireGrip = tireGrip;
    tune.brake.power = brakePower;
    tune.aerodynamic.maxDownforce = aerodynamicsDownforce;
    tune.aerodynamic.maxResistance = aerodynamicsAirResistance;
    return tune;
}

void CarTuneUpgradeLevel::Describe(Fields& fields) {
    fields("price", price);
    fields("localizationKey", localizationKey);
    fields("icon", icon);
    fields("cars", cars);
}

// The first entry wins if a car is listed twice. The pointer leads into `cars` and holds only
// until that vector changes.
const CarTuneUpgradeLevelConfig* CarTuneUpgradeLevel::GetUpgradeLevelConfig(std::string_view carIdent) const {
    const auto found = std::ranges::find(cars, carIdent, &CarTuneUpgradeLevelConfig::carIdent);
    return found == cars.end() ? nullptr : &*found;
}

CarConfigTune CarTuneUpgradeLevel::CreateConfigTune(std::string_view carIdent) const {
    const CarTuneUpgradeLevelConfig* config = GetUpgradeLevelConfig(carIdent);
    return config ? config->CreateConfigTune() : CarConfigTune::CreateEmpty();
}

void CarDataTuneUpgrade::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("defaultIcon", defaultIcon);
    fields("numLevels", numLevels);
    fields("levels", levels);
}

// The bound is the length of `levels`, not numLevels. With three levels, 0 to 2 are found, while
// -1 and 3 give null.
const CarTuneUpgradeLevel* CarDataTuneUpgrade::GetLevel(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < std::ssize(levels) ? &levels[levelIndex] : nullptr;
}

CarConfigTune CarDataTuneUpgrade::CreateConfig(std::string_view carIdent, int levelIndex) const {
    const CarTuneUpgradeLevel* level = GetLevel(levelIndex);
    return level ? level->CreateConfigTune(carIdent) : CarConfigTune::CreateEmpty();
}

// Upgrades other than these two suit every car. The engine is that of the car's default tune: if
// it is turbocharged, "Turbo" compares true with true and passes, while "Supercharger" compares
// true with false and fails. If the engine is not in the catalogue, both are allowed.
bool CarDataTuneUpgrade::IsAvailableForCar(const CarDataBodywork& bodywork) const {
    if (ident != "Turbo" && ident != "Supercharger") return true;
    const auto engine = CarInventory::instance().engines->GetEngineByIdent(bodywork.defaultConfig->tune->engine.ident);
    return !engine || engine->isTurbocharged == (ident == "Turbo");
}

const CarTuneUpgradeInventory& CarTuneUpgradeInventory::instance() {
    return Assets::Catalogue<CarTuneUpgradeInventory>("CarTuneUpgradeInventory");
}

void CarTuneUpgradeInventory::Describe(Fields& fields) {
    fields("upgrades", upgrades);
}

}  // namespace vantrel
