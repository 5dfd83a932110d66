/*
 * Copies the five saved units into the static defaults of the unit types, when it is enabled and
 * again on each onUnitsSetupChanged. The event carries no values, so whoever raises it has to save
 * the record first.
 */
#include "game/app/settings/UnitsController.h"

#include "game/save/player/SaveSettings.h"

namespace vantrel {

REGISTER_TYPE(UnitsController);

void UnitsController::OnEnable() {
    Listen(onUnitsSetupChanged, &UnitsController::CheckOptions);
    CheckOptions();
}

void UnitsController::CheckOptions() {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(ReadOnly);
    UnitsDistance::defaultType = settings->unitsDistanceType;
    UnitsSpeed::defaultType = settings->unitsSpeedType;
    UnitsPower::defaultType = settings->unitsPowerType;
    UnitsTorque::defaultType = settings->unitsTorqueType;
    UnitsWeight::defaultType = settings->unitsWeightType;
}

}  // namespace vantrel
