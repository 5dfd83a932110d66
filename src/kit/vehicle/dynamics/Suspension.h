#pragma once

namespace vantrel {

struct Chassis;
struct VehicleSettings;

/// Applies the springs, dampers, anti-roll bars and bump stops, and sets each corner's load.
void CarryOnSprings(Chassis& chassis, const VehicleSettings& settings);

}  // namespace vantrel
