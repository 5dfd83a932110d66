#pragma once

#include "engine/scene/Component.h"
#include "game/car/catalogue/config/CarConfigTune.h"
#include "game/common/Units.h"

namespace vantrel {

class CarDataEngine;
class CarTune;
class SaveCarTuneBalance;
class SaveCarTuneUpgrade;

/// Hands a car its tune. The static functions make tunes and rate them.
///
/// A tune is always computed afresh: the catalogue's default, plus the installed upgrades, with the player's sliders on
/// top. The functions that take a car's ident throw when the catalogue lacks it.
class CarTuneLoader : public Component {
public:
    static inline Event<CarTune&> onCarTuneSetupStarted, onCarTuneSetupFinished;

    std::shared_ptr<CarConfigTune> configTune;  ///< Set by whoever makes the car, before it starts.

    /// Applies `configTune` to the car, whose model must be built.
    void SetupConfig();
    /// 0 while the car has no model.
    UnitsSpeed CalcCurrentConfigMaxSpeed() const;

    /// A record that is not given is the saved one.
    static std::shared_ptr<CarConfigTune> CreateConfigTune(std::string_view carIdent);
    static std::shared_ptr<CarConfigTune> CreateConfigTune(std::string_view carIdent,
                                                           const SaveCarTuneUpgrade& tuneUpgrade);
    static std::shared_ptr<CarConfigTune> CreateConfigTune(std::string_view carIdent,
                                                           const SaveCarTuneBalance& tuneBalance);
    /// A null record is left out.
    static std::shared_ptr<CarConfigTune> CreateConfigTune(std::string_view carIdent,
                                                           const SaveCarTuneUpgrade* tuneUpgrade,
                                                           const SaveCarTuneBalance* tuneBalance);
    static void SetupConfigTune(std::string_view carIdent, const SaveCarTuneUpgrade* tuneUpgrade,
                                const SaveCarTuneBalance* tuneBalance, CarConfigTune& config);
    /// With every upgrade at its top level and the sliders as delivered.
    static std::shared_ptr<CarConfigTune> CreateMaxConfigTune(std::string_view carIdent);

    // Radii are in metres and speeds in metres a second. Gear -1 is reverse; a gear that the car lacks gives 0.
    static UnitsSpeed CalcSpeed(float engineRPM, float wheelRadius, float gearRatio, float finalDriveRatio);
    static float CalcRPM(float speed, float wheelRadius, float gearRatio, float finalDriveRatio);
    static float CalcRPM(const CarConfigTune& config, float wheelRadius, int gear, float speed);
    static UnitsSpeed CalcMaxSpeed(const CarConfigTune& config, float wheelRadius, int gear);
    static UnitsSpeed CalcMaxSpeed(const CarConfigTune& config, float wheelRadius);
    static UnitsSpeed CalcMaxReverseSpeed(const CarConfigTune& config, float wheelRadius);

    /// Null when the catalogue lacks it.
    static std::shared_ptr<CarDataEngine> GetEngine(const CarConfigTune& config);
    static UnitsPower CalcMaxPower(const CarConfigTune& config);

    /// The rating that puts a car into its class: the sum of the terms below.
    static int CalcPerformance(const CarConfigTune& config);
    static float CalcPerformanceMaxRPM(const CarConfigTune& config);
    static float CalcPerformanceTorque(const CarConfigTune& config);
    static float CalcPerformanceNitroTorque(const CarConfigTune& config);
    static float CalcPerformanceNitroDuration(const CarConfigTune& config);
    static float CalcPerformanceNumGears(const CarConfigTune& config);
    static float CalcPerformanceShiftingDuration(const CarConfigTune& config);
    static float CalcPerformanceWeight(const CarConfigTune& config);
    static float CalcPerformanceStabilizer(const CarConfigTune& config);
    static float CalcPerformanceTireGrip(const CarConfigTune& config);
    static float CalcPerformanceMaxDownforce(const CarConfigTune& config);
    static float CalcPerformanceMaxResistance(const CarConfigTune& config);
    static float CalcPerformanceBrakePower(const CarConfigTune& config);
};

}  // namespace vantrel
