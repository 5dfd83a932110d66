/*
 * Places a camera on a ring around the node it follows, blended from three orbits, and draws it in
 * where an obstacle is in the way. Advance in the base class calls WantedPosition and ActiveNoise,
 * so the lags, the aim and the noise come on top.
 */
#include "kit/camera_rig/FreeLookCamera.h"

#include "kit/camera_rig/Clearance.h"

namespace vantrel {

REGISTER_TYPE(FreeLookCamera);

void FreeLookCamera::Orbit::Describe(Fields& fields) {
    fields("height", height);
    fields("radius", radius);
    fields("noise", noise);
}

void FreeLookCamera::Describe(Fields& fields) {
    VirtualCamera::Describe(fields);
    fields("orbits", orbits);
    fields("orbitAngle", orbitAngle);
    fields("elevation", elevation);
    fields("headingLag", headingLag);
    fields("obstacles", obstacles);
}

void FreeLookCamera::OnEnable() {
    VirtualCamera::OnEnable();
    _heading.reset();
}

Vec3 FreeLookCamera::WantedPosition(Vec3 worldUp, float delta) {
    if (!follow) return GetNode().Position();

    const Quat heading = LookRotation(ProjectOnPlane(follow->Forward(), worldUp), worldUp);
    // After enabling there is no old heading, so the first call takes the node's heading at once
    // instead of swinging round to it.
    _heading = _heading && headingLag > 0 ? Slerp(*_heading, heading, FollowShare(1 / headingLag, delta)) : heading;

    const Orbit& middle = orbits[1];
    // An elevation of 0.75 picks the top ring with a share of 0.5, halfway from the middle one. At
    // 0.5 the share is 0, so the change of outer ring does not show.
    const Orbit& outer = elevation > 0.5f ? orbits[0] : orbits[2];
    const float share = std::abs(elevation - 0.5f) * 2;
    const Vec3 axis = follow->PointToWorld(followOffset) + worldUp * Lerp(middle.height, outer.height, share);
    const Vec3 outwards = *_heading * FromEuler(0, orbitAngle, 0) * -FORWARD;
    return axis + outwards * Clearance({axis, outwards}, Lerp(middle.radius, outer.radius, share), obstacles);
}

CameraNoise& FreeLookCamera::ActiveNoise() {
    // Index 0 is the top, so the elevation is turned over: 1 gives 0, 0.5 gives 1 and 0 gives 2.
    return orbits.at(static_cast<size_t>(RoundToInt(2 * (1 - Saturate(elevation))))).noise;
}

}  // namespace vantrel
