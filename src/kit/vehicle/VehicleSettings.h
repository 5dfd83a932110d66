#pragma once

#include "engine/data/Fields.h"

namespace vantrel {

struct VehicleInputs {
    float steering = 0;  ///< -1 (left) to 1.
    float throttle = 0;  ///< -1 to 1. The sign is the direction.
    float brake = 0;
    float handbrake = 0;
};

/// How a `Vehicle` drives. Any of it may change between steps. Forces are in newtons for each wheel, speeds and slips
/// in m/s, and a balance is the front's share, from 0 to 1.
struct VehicleSettings {
    float driveForce = 3000;
    float driveBalance = 0.5f;
    float topSpeed = 60;
    float topReverseSpeed = 15;
    /// How long the drive force lasts on the way to the top speed: 0.5 fades evenly, near 1 it stays to the end.
    float forceCurveShape = 0.9f;
    float maxDriveSlip = 8;
    float driveForceToMaxSlip = 3000;  ///< Beyond what the tyre can pass on.

    float brakeForce = 5000;
    float brakeBalance = 0.5f;
    float maxBrakeSlip = 2;
    float brakeForceToMaxSlip = 1000;
    float maxHandbrakeSlip = 9;

    float tireFriction = 1.4f;
    float tireFrictionBalance = 0.5f;
    float rollingResistance = 0.05f;  ///< A share of the load.
    float offRoadCapability = 0;      ///< At 1 soft ground takes only a third of its toll.

    float aeroDrag = 1.6f;   ///< N for each (m/s)².
    float downforce = 0.3f;  ///< The same, while a wheel is on the ground.
    float aeroBalance = 0.5f;

    float antiRoll = 0.5f;  ///< A share of the springs' rate.
    /// The share of the weight that the front tyres grip with. Below 0.5 it plants the tail. Above it the tail goes
    /// light, and from 0.6 on the steering assist holds slides instead of preventing them.
    float centerOfMassPosition = 0.5f;
    float handlingBias = 0.4f;  ///< From understeer at 0 to oversteer, and wide slides, at 1.
    float maxSteerAngle = 35;   ///< Degrees.
    /// The share by which the tyres corner harder at town speeds, which fades away between `lowSpeedGripSpeeds`. It
    /// lets a car turn into a side street at the speed of the traffic without running wide.
    float lowSpeedGrip = 0;
    Vec2 lowSpeedGripSpeeds{10, 20};
    /// Rad/s² by which the roll of a car that leans over on its wheels is held back, fading away between
    /// `rollAssistSpeeds`, so that a kerb or a bank does not tip over a car that slides into it at a crawl.
    float rollAssist = 0;
    Vec2 rollAssistSpeeds{11, 17};

    /// A ratio says how much of what would go wrong the aid takes away, from 0 to 1.
    bool hasTractionControl = true;
    float tractionControlRatio = 0.9f;
    bool hasBrakeAssist = true;
    float brakeAssistRatio = 0.9f;
    bool hasSteeringAssist = true;
    float steeringAssistRatio = 0.8f;

    float TractionControl() const { return hasTractionControl ? Saturate(tractionControlRatio) : 0; }
    float BrakeAssist() const { return hasBrakeAssist ? Saturate(brakeAssistRatio) : 0; }
    float SteeringAssist() const { return hasSteeringAssist ? Saturate(steeringAssistRatio) : 0; }

    /// What `lowSpeedGrip` gives at that speed over the ground, as a factor on the sideways grip.
    float SideGripShare(float speed) const;

    void Describe(Fields& fields);
};

}  // namespace vantrel
