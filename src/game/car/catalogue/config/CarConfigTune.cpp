/*
 * Implements the arithmetic of tunes: making an empty one, copying one over another and adding one
 * to another. An upgrade's tune can start from `CreateEmpty`, where the default values of a real
 * car would otherwise be counted in, and `Add` then sums it into a car's tune record by record.
 * `CarConfigTune` does each job by calling the same method on its parts, except that `CopyFrom`
 * needs special care only for the transmission. `Describe` names the members for `Fields`.
 */
#include "game/car/catalogue/config/CarConfigTune.h"

#include "engine/data/Fields.h"

namespace vantrel {

void CarConfigTuneEngine::Describe(Fields& fields) {
    fields("ident", ident);
    fields("maxRPM", maxRPM);
    fields("torque", torque);
    fields("nitroTorque", nitroTorque);
    fields("nitroDuration", nitroDuration);
    fields("nitroBalance", nitroBalance);
    fields("turboPressure", turboPressure);
}

void CarConfigTuneTransmission::Describe(Fields& fields) {
    fields("numGears", numGears);
    fields("finalDriveRatio", finalDriveRatio);
    fields("gearRatios", gearRatios);
    fields("reverseRatio", reverseRatio);
    fields("shiftingDuration", shiftingDuration);
}

void CarConfigTuneChassis::Describe(Fields& fields) {
    fields("weightKG", weightKG);
}

void CarConfigTuneSuspension::Describe(Fields& fields) {
    fields("stabilizer", stabilizer);
    fields("stiffnessFront", stiffnessFront);
    fields("stiffnessRear", stiffnessRear);
    fields("distanceFront", distanceFront);
    fields("distanceRear", distanceRear);
}

void CarConfigTuneTire::Describe(Fields& fields) {
    fields("tireGrip", tireGrip);
    fields("tirePressureFront", tirePressureFront);
    fields("tirePressureRear", tirePressureRear);
}

void CarConfigTuneAerodynamic::Describe(Fields& fields) {
    fields("maxDownforce", maxDownforce);
    fields("maxResistance", maxResistance);
    fields("powerBalance", powerBalance);
    fields("frontRearBalance", frontRearBalance);
}

void CarConfigTuneBrake::Describe(Fields& fields) {
    fields("power", power);
    fields("balance", balance);
}

void CarConfigTuneDrivingAid::Describe(Fields& fields) {
    fields("tractionControlRatio", tractionControlRatio);
    fields("brakeAssistRatio", brakeAssistRatio);
    fields("handlingBias", handlingBias);
    fields("offroadCapability", offroadCapability);
}

CarConfigTuneEngine CarConfigTuneEngine::CreateEmpty() {
    // The values go by position, in the order of the members. Leaving out the last ones would
    // bring back their defaults, such as 0.5 for `nitroBalance`, instead of 0.
    return {"", 0, 0, 0, 0, 0, 0};
}

// Leaves `ident` and `nitroBalance` alone, so the car keeps its engine and its slider. An upgrade
// with `maxRPM` 500 takes the default 6000 to 6500.
void CarConfigTuneEngine::Add(const CarConfigTuneEngine& other) {
    maxRPM += other.maxRPM;
    torque += other.torque;
    nitroTorque += other.nitroTorque;
    nitroDuration += other.nitroDuration;
    turboPressure += other.turboPressure;
}

CarConfigTuneTransmission CarConfigTuneTransmission::CreateEmpty() {
    // The empty braces set all eight gear ratios to 0; they do not bring back the defaults from
    // the header.
    return {0, 0, {}, 0, 0};
}

void CarConfigTuneTransmission::CopyFrom(const CarConfigTuneTransmission& other) {
    // Has to be saved before the assignment below, which overwrites every member.
    const float ownReverseRatio = reverseRatio;
    *this = other;
    reverseRatio = ownReverseRatio;
}

// The ratios stay as they are; a higher `numGears` only brings more of them into use. With the
// defaults, 5 + 1 gears puts the sixth ratio, 0.5, to work.
void CarConfigTuneTransmission::Add(const CarConfigTuneTransmission& other) {
    numGears += other.numGears;
    shiftingDuration += other.shiftingDuration;
}

CarConfigTuneChassis CarConfigTuneChassis::CreateEmpty() {
    return {0};
}

// A lighter chassis is a negative weight: 1000 plus -50 gives 950.
void CarConfigTuneChassis::Add(const CarConfigTuneChassis& other) {
    weightKG += other.weightKG;
}

CarConfigTuneSuspension CarConfigTuneSuspension::CreateEmpty() {
    return {0, 0, 0, 0, 0};
}

// Stiffness and distance are the car's own settings, so whatever the other record holds there is
// ignored.
void CarConfigTuneSuspension::Add(const CarConfigTuneSuspension& other) {
    stabilizer += other.stabilizer;
}

CarConfigTuneTire CarConfigTuneTire::CreateEmpty() {
    return {0, 0, 0};
}

void CarConfigTuneTire::Add(const CarConfigTuneTire& other) {
    tireGrip += other.tireGrip;
}

CarConfigTuneAerodynamic CarConfigTuneAerodynamic::CreateEmpty() {
    return {0, 0, 0, 0};
}

// Raises the limits only. With `powerBalance` at 0.5, a `maxDownforce` going from 0.3 to 0.5 moves
// the share in use from 0.15 to 0.25.
void CarConfigTuneAerodynamic::Add(const CarConfigTuneAerodynamic& other) {
    maxDownforce += other.maxDownforce;
    maxResistance += other.maxResistance;
}

CarConfigTuneBrake CarConfigTuneBrake::CreateEmpty() {
    return {0, 0};
}

void CarConfigTuneBrake::Add(const CarConfigTuneBrake& other) {
    power += other.power;
}

CarConfigTuneDrivingAid CarConfigTuneDrivingAid::CreateEmpty() {
    return {0, 0, 0, 0};
}

CarConfigTune CarConfigTune::CreateEmpty() {
    // `wheelDrive` is not named here and so takes its default, `RearWheelDrive`. An empty tune
    // therefore still has a drive, which matters to `CopyFrom` but not to `Add`.
    return {
        .engine = CarConfigTuneEngine::CreateEmpty(),
        .transmission = CarConfigTuneTransmission::CreateEmpty(),
        .chassis = CarConfigTuneChassis::CreateEmpty(),
        .suspension = CarConfigTuneSuspension::CreateEmpty(),
        .tire = CarConfigTuneTire::CreateEmpty(),
        .aerodynamic = CarConfigTuneAerodynamic::CreateEmpty(),
        .brake = CarConfigTuneBrake::CreateEmpty(),
        .drivingAid = CarConfigTuneDrivingAid::CreateEmpty(),
    };
}

void CarConfigTune::Describe(Fields& fields) {
    fields("engine", engine);
    fields("transmission", transmission);
    fields("chassis", chassis);
    fields("suspension", suspension);
    fields("tire", tire);
    fields("aerodynamic", aerodynamic);
    fields("brake", brake);
    fields("drivingAid", drivingAid);
    fields("wheelDrive", wheelDrive);
}

// The plain assignment would take the other car's reverse ratio along. So the old transmission is
// put back first, and its own `CopyFrom` then takes over everything but that ratio.
void CarConfigTune::CopyFrom(const CarConfigTune& other) {
    const CarConfigTuneTransmission ownTransmission = transmission;
    *this = other;
    transmission = ownTransmission;
    transmission.CopyFrom(other.transmission);
}

// `wheelDrive` is left out, as it is a choice and not a sum. The call for the driving aids does
// nothing.
void CarConfigTune::Add(const CarConfigTune& other) {
    engine.Add(other.engine);
    transmission.Add(other.transmission);
    chassis.Add(other.chassis);
    suspension.Add(other.suspension);
    tire.Add(other.tire);
    aerodynamic.Add(other.aerodynamic);
    brake.Add(other.brake);
    drivingAid.Add(other.drivingAid);
}

}  // namespace vantrel
