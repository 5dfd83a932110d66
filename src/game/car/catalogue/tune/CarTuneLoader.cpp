/*
 * Builds a car's tune and works out speeds, engine revs, power and a rating from it. The
 * CreateConfigTune overloads load whichever saved record the caller left out and meet in
 * SetupConfigTune, which layers the default, the upgrades and the balance in that order on a copy,
 * so the catalogue's own tune stays as it is. SetupConfig hands the component's configTune to the
 * car. The calculations keep no state and work on the config or figures they are given; those that
 * take a gear get its ratio from RatioOf.
 */
#include "game/car/catalogue/tune/CarTuneLoader.h"

#include <limits>
#include <optional>

#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneUpgradeInventory.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/driving/CarPowerCurve.h"
#include "game/driving/handling/CarTune.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/car/SaveCarTuneUpgrade.h"

namespace vantrel {

REGISTER_TYPE(CarTuneLoader);

namespace {

constexpr int REVERSE_GEAR = -1;

// Gears count from 1 and the array from 0, so gear 3 reads gearRatios[2]. Gear 0 and gears past
// the last give nullopt, which the callers turn into 0. The cap at MAX_GEARS matters because
// upgrades can raise numGears.
std::optional<float> RatioOf(const CarConfigTuneTransmission& transmission, int gear) {
    if (gear == REVERSE_GEAR) return transmission.reverseRatio;
    if (gear < 1 || gear > std::min(transmission.numGears, CarConfigTuneTransmission::MAX_GEARS)) return std::nullopt;
    return transmission.gearRatios[gear - 1];
}

// Metres a minute over the circumference gives wheel turns a minute. At 20 m/s a radius of 0.32 m
// gives 1200 / 2.01, about 597.
float WheelRPM(float speed, float wheelRadius) {
    return speed * 60 / (2 * wheelRadius * PI);
}

}  // namespace

// Listeners of the first event run before the new config is assigned, those of the second after
// Setup() is done. The assignment comes before Setup() so that the config is in place when that
// runs.
void CarTuneLoader::SetupConfig() {
    CarTune& tune = *Get<CarTune>();
    onCarTuneSetupStarted(tune);
    tune.config = configTune;
    tune.Setup();
    onCarTuneSetupFinished(tune);
}

UnitsSpeed CarTuneLoader::CalcCurrentConfigMaxSpeed() const {
    const Ref<CarModel> model = Get<CarModelLoader>()->loadedModel();
    return model && model->bodywork ? CalcMaxSpeed(*configTune, model->GetMaxWheelRadiusUnits()) : UnitsSpeed();
}

std::shared_ptr<CarConfigTune> CarTuneLoader::CreateConfigTune(std::string_view carIdent) {
    return CreateConfigTune(carIdent, *SaveCarTuneUpgrade::Load(carIdent, ReadOnly));
}

std::shared_ptr<CarConfigTune> CarTuneLoader::CreateConfigTune(std::string_view carIdent,
                                                               const SaveCarTuneUpgrade& tuneUpgrade) {
    // The loaded record is a temporary that lasts until this call returns, so the functions it is
    // passed to may read through the pointer but must not keep it.
    return CreateConfigTune(carIdent, &tuneUpgrade, SaveCarTuneBalance::Load(carIdent, ReadOnly).get());
}

std::shared_ptr<CarConfigTune> CarTuneLoader::CreateConfigTune(std::string_view carIdent,
                                                               const SaveCarTuneBalance& tuneBalance) {
    return CreateConfigTune(carIdent, SaveCarTuneUpgrade::Load(carIdent, ReadOnly).get(), &tuneBalance);
}

std::shared_ptr<CarConfigTune> CarTuneLoader::CreateConfigTune(std::string_view carIdent,
                                                               const SaveCarTuneUpgrade* tuneUpgrade,
                                                               const SaveCarTuneBalance* tuneBalance) {
    auto config = std::make_shared<CarConfigTune>();
    SetupConfigTune(carIdent, tuneUpgrade, tuneBalance, *config);
    return config;
}

// Overwrites what `config` held. An unknown car throws before anything is written, which leaves
// `config` unchanged.
void CarTuneLoader::SetupConfigTune(std::string_view carIdent, const SaveCarTuneUpgrade* tuneUpgrade,
                                    const SaveCarTuneBalance* tuneBalance, CarConfigTune& config) {
    const auto car = CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent);
    if (!car) throw std::invalid_argument(fmt::format("there is no car \"{}\" to tune", carIdent));
    config.CopyFrom(*car->defaultConfig->tune);

    if (tuneUpgrade) {
        for (const auto& upgrade : CarTuneUpgradeInventory::instance().upgrades) {
            const auto progress = tuneUpgrade->GetUpgradeProgressByIdent(upgrade->ident);
            // levelSelected counts from 1, with 0 for the stock part, while levels are indexed
            // from 0. Only the selected level is added: 3 adds levels[2] and not the two below it,
            // whose effect it replaces.
            if (progress && progress->levelSelected > 0)
                config.Add(upgrade->CreateConfig(carIdent, progress->levelSelected - 1));
        }
    }
    // Comes last so that the balance is applied to the upgraded figures; an upgrade added
    // afterwards would shift what the player has set.
    if (tuneBalance) tuneBalance->PasteToConfig(config);
}

std::shared_ptr<CarConfigTune> CarTuneLoader::CreateMaxConfigTune(std::string_view carIdent) {
    SaveCarTuneUpgrade everything(carIdent);
    for (const auto& upgrade : CarTuneUpgradeInventory::instance().upgrades) {
        // The highest level has the number numLevels, so an upgrade with 4 levels adds levels[3].
        // numLevels has to agree with the length of `levels`, since an index past the end adds
        // nothing.
        everything.GetOrCreateUpgradeProgressByIdent(upgrade->ident)->levelSelected = upgrade->numLevels;
    }
    return CreateConfigTune(carIdent, &everything, nullptr);
}

// Divides the engine's revs by both ratios to get the wheel's, then multiplies by the
// circumference. 8000 rpm with ratios of 0.8 and 4 turn the wheel 2500 times a minute, which at a
// radius of 0.33 m is about 86.4 m/s. Neither ratio may be 0.
UnitsSpeed CarTuneLoader::CalcSpeed(float engineRPM, float wheelRadius, float gearRatio, float finalDriveRatio) {
    return UnitsSpeed(engineRPM / (gearRatio * finalDriveRatio) * wheelRadius * 2 * PI / 60);
}

// The inverse of CalcSpeed: the 86.4 m/s of its example lead back to 8000 rpm. The result is not
// limited to the engine's maxRPM.
float CarTuneLoader::CalcRPM(float speed, float wheelRadius, float gearRatio, float finalDriveRatio) {
    return WheelRPM(speed, wheelRadius) * gearRatio * finalDriveRatio;
}

float CarTuneLoader::CalcRPM(const CarConfigTune& config, float wheelRadius, int gear, float speed) {
    const std::optional<float> ratio = RatioOf(config.transmission, gear);
    return ratio ? CalcRPM(speed, wheelRadius, *ratio, config.transmission.finalDriveRatio) : 0;
}

// What the gearing allows at maxRPM; engine power and air resistance play no part.
UnitsSpeed CarTuneLoader::CalcMaxSpeed(const CarConfigTune& config, float wheelRadius, int gear) {
    const std::optional<float> ratio = RatioOf(config.transmission, gear);
    if (!ratio) return UnitsSpeed(0);
    return CalcSpeed(static_cast<float>(config.engine.maxRPM), wheelRadius, *ratio,
                     config.transmission.finalDriveRatio);
}

// Takes the highest gear for the fastest, which holds as long as the ratios fall from gear to
// gear.
UnitsSpeed CarTuneLoader::CalcMaxSpeed(const CarConfigTune& config, float wheelRadius) {
    return CalcMaxSpeed(config, wheelRadius, config.transmission.numGears);
}

UnitsSpeed CarTuneLoader::CalcMaxReverseSpeed(const CarConfigTune& config, float wheelRadius) {
    return CalcMaxSpeed(config, wheelRadius, REVERSE_GEAR);
}

std::shared_ptr<CarDataEngine> CarTuneLoader::GetEngine(const CarConfigTune& config) {
    return CarInventory::instance().engines->GetEngineByIdent(config.engine.ident);
}

// The curve is built from the tune's torque and maxRPM, so upgrades to either show in the result.
// An engine that the catalogue lacks gives 0.
UnitsPower CarTuneLoader::CalcMaxPower(const CarConfigTune& config) {
    const std::shared_ptr<CarDataEngine> engine = GetEngine(config);
    if (!engine) return UnitsPower(0);
    const auto maxRPM = static_cast<float>(config.engine.maxRPM);
    return CarPowerCurve(maxRPM, engine->CreateTorqueCurve(config.engine.torque, maxRPM)).GetMaxPower();
}

// Turbo pressure, gear ratios and the final drive have no term, so changing them leaves the rating
// alone. Shifting time, weight and air resistance are divisors: a zero there makes the sum
// infinite, which has to be caught before the conversion to int. The smallest int then ranks such
// a tune at the very bottom.
int CarTuneLoader::CalcPerformance(const CarConfigTune& config) {
    const float sum = CalcPerformanceMaxRPM(config) + CalcPerformanceTorque(config) +
                      CalcPerformanceNitroTorque(config) + CalcPerformanceNitroDuration(config) +
                      CalcPerformanceNumGears(config) + CalcPerformanceShiftingDuration(config) +
                      CalcPerformanceWeight(config) + CalcPerformanceStabilizer(config) +
                      CalcPerformanceTireGrip(config) + CalcPerformanceMaxDownforce(config) +
                      CalcPerformanceMaxResistance(config) + CalcPerformanceBrakePower(config);
    // A tune with a zero to divide by is broken, not infinitely fast.
    return std::isfinite(sum) ? RoundToInt(sum) : std::numeric_limits<int>::min();
}

float CarTuneLoader::CalcPerformanceMaxRPM(const CarConfigTune& config) {
    return static_cast<float>(config.engine.maxRPM) * 0.003f;
}

float CarTuneLoader::CalcPerformanceTorque(const CarConfigTune& config) {
    return config.engine.torque * 0.65f;
}

float CarTuneLoader::CalcPerformanceNitroTorque(const CarConfigTune& config) {
    return config.engine.nitroTorque * 0.025f;
}

float CarTuneLoader::CalcPerformanceNitroDuration(const CarConfigTune& config) {
    return config.engine.nitroDuration * 2.3f;
}

float CarTuneLoader::CalcPerformanceNumGears(const CarConfigTune& config) {
    return static_cast<float>(config.transmission.numGears) * 6;
}

// Shorter is better, and by more the shorter it gets: 0.3 gives 2.5 points, 0.15 gives 5.
float CarTuneLoader::CalcPerformanceShiftingDuration(const CarConfigTune& config) {
    return 0.75f / config.transmission.shiftingDuration;
}

// 1700 kg give 100 points and 1360 kg give 125, so an upgrade with a negative weight raises the
// rating.
float CarTuneLoader::CalcPerformanceWeight(const CarConfigTune& config) {
    return 170000 / config.chassis.weightKG;
}

float CarTuneLoader::CalcPerformanceStabilizer(const CarConfigTune& config) {
    return config.suspension.stabilizer * 22;
}

float CarTuneLoader::CalcPerformanceTireGrip(const CarConfigTune& config) {
    return config.tire.tireGrip * 70;
}

float CarTuneLoader::CalcPerformanceMaxDownforce(const CarConfigTune& config) {
    return config.aerodynamic.maxDownforce * 30;
}

// Less resistance rates higher: 0.25 gives 20 points, 0.2 gives 25.
float CarTuneLoader::CalcPerformanceMaxResistance(const CarConfigTune& config) {
    return 5 / config.aerodynamic.maxResistance;
}

float CarTuneLoader::CalcPerformanceBrakePower(const CarConfigTune& config) {
    return config.brake.power * 16;
}

}  // namespace vantrel
