/*
 * Reports a car that leaves the course, ignoring trigger colliders so that only its solid parts
 * count.
 */
#include "game/road/track/TrackMarkers.h"

#include "engine/physics/Collider.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {

REGISTER_TYPE(StartLane);
REGISTER_TYPE(TrackBoundsSensor);

void TrackBoundsSensor::OnTriggerExit(Collider& other) {
    if (other.IsTrigger()) return;
    if (const auto car = other.GetNode().InParents<CarPhysics>()) onCarExitTrackBounds(*car);
}

}  // namespace vantrel
