/*
 * Holds a mission's entry conditions as flags, two of them with a value beside them. A value is
 * ignored while its flag is false, so a default object lets every car in.
 */
#pragma once

#include "game/car/catalogue/config/CarConfigTune.h"
#include "game/car/catalogue/entries/CarDataPerformanceClass.h"

namespace vantrel {

struct CarConfig;

/// Which of the player's cars may enter a mission.
struct MissionRequirements {
    bool isNitroUpgradeRequired = false;
    bool isMinimumPerformanceClass = false;
    CarDataPerformanceClass::Type minimumPerformanceClass = CarDataPerformanceClass::Type::D;
    bool isWheelDriveRequired = false;
    CarConfigTuneWheelDriveEnum wheelDrive = CarConfigTuneWheelDriveEnum::RearWheelDrive;

    void Describe(Fields& fields);

    bool IsCarMeetingTheRequirements(const CarConfig& config) const;
};

}  // namespace vantrel
