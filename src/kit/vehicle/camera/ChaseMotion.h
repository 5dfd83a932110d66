#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "kit/camera_rig/CameraState.h"

namespace vantrel {

class Node;
struct VehicleView;

struct ChaseSettings {
    float turnRate = 4.5f;    ///< Per second: how briskly it swings in behind.
    float slideShare = 0.6f;  ///< 0 stays behind the nose in a slide, 1 behind the direction of travel.
    float slideRoll = 0.06f;  ///< Degrees of lean for each degree of slide.
    float stretch = 0.055f;   ///< Metres that it falls back for each m/s² of acceleration.
    float heightRate = 9;     ///< Per second: how briskly it follows bumps and jumps.
    float recoverySpeed = 5;  ///< M/s at which it backs away again once an obstacle has gone.
    LayerSet obstacles;

    void Describe(Fields& fields);
};

/// A camera on a boom behind a vehicle. The boom trails the vehicle's turns, bumps and changes of speed, leans with the
/// ground so that it goes round a loop, and is shortened by what is in its way.
class ChaseMotion {
public:
    /// Straight behind the vehicle, with nothing left to catch up.
    void Reset(const Node& vehicle, Vec3 velocity);
    void Advance(const Node& vehicle, Vec3 velocity, const ChaseSettings& settings, float delta);

    /// The field of view is left to the caller.
    CameraState Behind(const Node& vehicle, const VehicleView& view, const ChaseSettings& settings, float delta);
    /// From ahead of the vehicle, towards `point`.
    CameraState LookingBack(const Node& vehicle, Vec3 point, const VehicleView& view,
                            const ChaseSettings& settings) const;

private:
    void LeanWithGround(Vec3 normal, float delta);
    Vec3 Masthead(const Node& vehicle, float height, const ChaseSettings& settings) const;

    Vec3 _up = UP;
    Vec3 _direction = FORWARD;  ///< At right angles to `_up`.
    float _slide = 0;           ///< Degrees.
    float _speed = 0;           ///< M/s, trailing the real speed.
    float _acceleration = 0;
    float _altitude = 0;           ///< Trailing the vehicle's.
    float _shortening = 0;         ///< Metres of the boom that obstacles have taken.
    RayNeighbourhood _underneath;  ///< Of the ray down to the ground below the vehicle.
};

}  // namespace vantrel
