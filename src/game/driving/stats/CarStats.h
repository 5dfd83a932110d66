#pragma once

#include "game/common/Units.h"

namespace vantrel {

struct CarSpeedometer {
    float speedUnitsPerSecond = 0;  ///< Metres a second; negative when rolling backwards.
    float maxSpeedUnitsPerSecond = 0;

    float speedKMH() const { return UnitsSpeed::GetKMH(speedUnitsPerSecond); }
};

struct CarOdometer {
    /// Metres. Single precision would lose a frame's worth of them after a few hundred kilometres.
    double distanceUnits = 0;

    float kilometers() const { return static_cast<float>(distanceUnits * 0.001); }
};

/// What a car's instruments show. The car refreshes it every frame.
struct CarStats {
    CarSpeedometer speedometer;
    CarOdometer odometer;
    int gear = 0;  ///< -1 for reverse, 0 in neutral and during a shift.
    float rpm = 0;
    float maxRPM = 1;
};

}  // namespace vantrel
