/*
 * Turns the low-speed grip settings into a factor for a given speed, and names each setting for
 * `Fields`. `Vehicle` asks for the factor anew in each step, so changed settings count from the
 * next one.
 */
#include "kit/vehicle/VehicleSettings.h"

namespace vantrel {

float VehicleSettings::SideGripShare(float speed) const {
    // The whole bonus holds up to the first speed and none of it from the second on. With a
    // `lowSpeedGrip` of 0.4 between 10 and 20 m/s, the factor is 1.4 at 5 m/s, 1.2 at 15 and 1 at
    // 20.
    return 1 + lowSpeedGrip * (1 - SmoothStep(lowSpeedGripSpeeds.x, lowSpeedGripSpeeds.y, speed));
}

void VehicleSettings::Describe(Fields& fields) {
    fields("driveForce", driveForce);
    fields("driveBalance", driveBalance);
    fields("topSpeed", topSpeed);
    fields("topReverseSpeed", topReverseSpeed);
    fields("forceCurveShape", forceCurveShape);
    fields("maxDriveSlip", maxDriveSlip);
    fields("driveForceToMaxSlip", driveForceToMaxSlip);
    fields("brakeForce", brakeForce);
    fields("brakeBalance", brakeBalance);
    fields("maxBrakeSlip", maxBrakeSlip);
    fields("brakeForceToMaxSlip", brakeForceToMaxSlip);
    fields("maxHandbrakeSlip", maxHandbrakeSlip);
    fields("tireFriction", tireFriction);
    fields("tireFrictionBalance", tireFrictionBalance);
    fields("rollingResistance", rollingResistance);
    fields("offRoadCapability", offRoadCapability);
    fields("aeroDrag", aeroDrag);
    fields("downforce", downforce);
    fields("aeroBalance", aeroBalance);
    fields("antiRoll", antiRoll);
    fields("centerOfMassPosition", centerOfMassPosition);
    fields("handlingBias", handlingBias);
    fields("maxSteerAngle", maxSteerAngle);
    fields("lowSpeedGrip", lowSpeedGrip);
    fields("lowSpeedGripSpeeds", lowSpeedGripSpeeds);
    fields("rollAssist", rollAssist);
    fields("rollAssistSpeeds", rollAssistSpeeds);
    fields("hasTractionControl", hasTractionControl);
    // Ratios are passed on as they are set. `TractionControl` and its siblings clamp them on
    // reading, so 1.5 acts as 1.
    fields("tractionControlRatio", tractionControlRatio);
    fields("hasBrakeAssist", hasBrakeAssist);
    fields("brakeAssistRatio", brakeAssistRatio);
    fields("hasSteeringAssist", hasSteeringAssist);
    fields("steeringAssistRatio", steeringAssistRatio);
}

}  // namespace vantrel
