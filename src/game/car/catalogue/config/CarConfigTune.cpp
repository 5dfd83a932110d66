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

CarConfigTune CarConfigTune::CreateEmpty() {
    return {
        .engine = {"", 0, 0, 0, 0, 0, 0},
        .transmission = {0, 0, {}, 0, 0},
        .chassis = {0},
        .suspension = {0, 0, 0, 0, 0},
        .tire = {0, 0, 0},
        .aerodynamic = {0, 0, 0, 0},
        .brake = {0, 0},
        .drivingAid = {0, 0, 0, 0},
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

void CarConfigTune::CopyFrom(const CarConfigTune& other) {
    const float reverseRatio = transmission.reverseRatio;
    *this = other;
    transmission.reverseRatio = reverseRatio;
}

void CarConfigTune::Add(const CarConfigTune& other) {
    engine.maxRPM += other.engine.maxRPM;
    engine.torque += other.engine.torque;
    engine.nitroTorque += other.engine.nitroTorque;
    engine.nitroDuration += other.engine.nitroDuration;
    engine.turboPressure += other.engine.turboPressure;
    transmission.numGears += other.transmission.numGears;
    transmission.shiftingDuration += other.transmission.shiftingDuration;
    chassis.weightKG += other.chassis.weightKG;
    suspension.stabilizer += other.suspension.stabilizer;
    tire.tireGrip += other.tire.tireGrip;
    aerodynamic.maxDownforce += other.aerodynamic.maxDownforce;
    aerodynamic.maxResistance += other.aerodynamic.maxResistance;
    brake.power += other.brake.power;
}

}  // namespace vantrel
