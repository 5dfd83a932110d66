#pragma once

#include "engine/math/Math.h"

namespace vantrel {

struct Chassis;
struct VehicleInputs;
struct VehicleSettings;

/// The steering assist. While the tyres grip it only keeps the tail in line. Once the driver throws the car, with the
/// brake, the handbrake or a light tail, it takes over from the tyres and makes the slide follow the steering: holding
/// the turn widens the angle and tightens the line, letting go straightens the car, and steering against it catches it.
class SlideAssist {
public:
    /// Before the tyres.
    void Observe(const Chassis& chassis, const VehicleSettings& settings, const VehicleInputs& inputs);
    /// After the tyres.
    void Apply(Chassis& chassis, const VehicleSettings& settings, const VehicleInputs& inputs) const;

    /// From 0 while the tyres steer the car to 1 in a full slide.
    float Looseness() const { return _looseness; }
    /// While it swings the car round, which the brakes would cut short.
    bool IsInHalfTurn() const { return _spinDirection != 0; }
    /// Degrees to add to the steered wheels.
    float CounterSteer() const { return _counterSteer; }

private:
    void UpdateCommitment(const VehicleInputs& inputs, float powerToGrip);
    void UpdateSpin(const Chassis& chassis, const VehicleInputs& inputs);
    void ApplySlideForces(Chassis& chassis, const VehicleInputs& inputs) const;
    float SteadiedYawRate(float yawRate, float pathRate, const VehicleSettings& settings) const;

    Vec3 _travel;          ///< The velocity over the ground.
    float _speed = 0;      ///< Its length.
    float _angle = 0;      ///< Degrees from the travel to the heading; positive with the nose to the right.
    float _tailAngle = 0;  ///< The same at the rear axle, where it is 0 unless the tyres slip.
    float _looseness = 0;
    float _counterSteer = 0;
    float _angleRate = 0;   ///< Degrees a second by which the slide should widen to the right.
    float _commitment = 0;  ///< -1 to 1: how long the driver has insisted on one direction.
    float _spinDirection = 0;
    float _spinGoal = 0;  ///< The angle at which a half turn ends.
};

}  // namespace vantrel
