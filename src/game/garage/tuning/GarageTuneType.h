/*
 * Numbers the menus of the tuning screen and what they offer. The numbers carry meaning beyond
 * identity: the dyno graph picks its parts by range and last digit, so renumbering an entry can
 * change which charts appear.
 */
#pragma once

#include "engine/data/Codecs.h"

namespace vantrel {

/// The menus of the tuning screen. The value after a menu's is the upgrade or the setting that it offers.
enum class GarageTuneType {
    None = 0,
    Root = 1,
    ExitTune = 2,
    MenuParts = 3,
    MenuTune = 4,
    // From here to 61 lie the engine parts that draw the dyno.
    MenuPartExhaust = 10,
    PartExhaust = 11,
    MenuPartAirFilter = 20,
    PartAirFilter = 21,
    MenuPartPiston = 30,
    PartPiston = 31,
    MenuPartIntakeManifold = 40,
    PartIntakeManifold = 41,
    MenuPartTurbo = 50,
    PartTurbo = 51,
    MenuPartSupercharger = 60,
    PartSupercharger = 61,
    // Breaks the pattern of tens, which keeps nitro off the dyno.
    MenuPartNitro = 65,
    PartNitro = 66,
    MenuPartTransmission = 70,
    PartTransmission = 71,
    MenuPartClutch = 80,
    PartClutch = 81,
    MenuPartSuspension = 90,
    PartSuspension = 91,
    MenuPartAntiRollBars = 100,
    PartAntiRollBars = 101,
    MenuPartAerodynamics = 110,
    PartAerodynamics = 111,
    MenuPartWeightReduction = 120,
    PartWeightReduction = 121,
    MenuPartTireCompound = 130,
    PartTireCompound = 131,
    MenuPartBrake = 140,
    PartBrake = 141,
    MenuTuneTirePressure = 210,
    TuneTirePressure = 211,
    MenuTuneTransmission = 220,
    TuneTransmission = 221,
    MenuTuneTractionControl = 230,
    TuneTractionControl = 231,
    MenuTuneBrakeBalance = 240,
    TuneBrakeBalance = 241,
    MenuTuneABS = 250,
    TuneABS = 251,
    MenuTuneAerodynamics = 260,
    TuneAerodynamics = 261,
    MenuTuneSuspensionHeight = 270,
    TuneSuspensionHeight = 271,
    MenuTuneSuspensionStiffness = 280,
    TuneSuspensionStiffness = 281,
    MenuTuneWheelSpacers = 290,
    TuneWheelSpacers = 291,
    MenuTuneNitro = 300,
    TuneNitro = 301,
};

// The bounds are the lowest and highest entries, None and TuneNitro. An entry numbered above 301
// needs the upper bound raised with it.
template <>
inline constexpr EnumRange ENUM_RANGE<GarageTuneType>{0, 301};

}  // namespace vantrel
