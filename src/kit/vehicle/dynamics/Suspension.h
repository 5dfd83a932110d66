#pragma once

namespace vantrel {

struct Chassis;
struct VehicleSettings;

/// Applies the springs, dampers, anti-roll bars and bump stops, and sets each corner's load.
void CarryOnSprings(Chassis& chassis, const VehicleSettings& settings);
/// Keeps a slow car that still has a wheel on the ground from tipping onto its side.
void HoldUpright(Chassis& chassis, const VehicleSettings& settings);

}  // namespace vantrel
