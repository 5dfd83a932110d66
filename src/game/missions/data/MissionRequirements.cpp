/*
 * Tests a car's tune against the conditions of a mission, each of which counts only when its flag
 * is set. The rating is calculated last, and only when a minimum class is asked for.
 */
#include "game/missions/data/MissionRequirements.h"

#include "engine/data/Fields.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"

namespace vantrel {

void MissionRequirements::Describe(Fields& fields) {
    fields("isNitroUpgradeRequired", isNitroUpgradeRequired);
    fields("isMinimumPerformanceClass", isMinimumPerformanceClass);
    fields("minimumPerformanceClass", minimumPerformanceClass);
    fields("isWheelDriveRequired", isWheelDriveRequired);
    fields("wheelDrive", wheelDrive);
}

bool MissionRequirements::IsCarMeetingTheRequirements(const CarConfig& config) const {
    // The config must already have its tune.
    const CarConfigTune& tune = *config.tune;
    if (isNitroUpgradeRequired && tune.engine.nitroTorque <= 0) return false;
    if (isWheelDriveRequired && tune.wheelDrive != wheelDrive) return false;
    if (!isMinimumPerformanceClass) return true;
    const int rating = CarTuneLoader::CalcPerformance(tune);
    // The comparison goes by the enum's values, so a better class must have a greater value.
    return CarInventory::instance().performanceClasses->GetPerformanceClassWithPr(rating)->type >=
           minimumPerformanceClass;
}

}  // namespace vantrel
