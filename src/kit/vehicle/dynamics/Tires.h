#pragma once

namespace vantrel {

struct Chassis;
struct VehicleInputs;
struct VehicleSettings;

struct TireReport {
    bool isTractionControlActing = false;
    bool isBrakeAssistActing = false;
};

/// Sets the grip of each corner and of the whole from the loads, the ground and the balances.
void MeasureGrip(Chassis& chassis, const VehicleSettings& settings);

/// Applies drive, brakes and sideways grip, and sets each corner's slips. `looseness` is the share of the sideways
/// forces that the slide assist supplies instead.
TireReport RollOnTires(Chassis& chassis, const VehicleSettings& settings, const VehicleInputs& inputs, float looseness);

}  // namespace vantrel
