/*
 * Places, turns and stops the car through its rigid body, and passes a request to clean up on to
 * its three loaders. The setters leave the velocity alone unless told to clear it.
 */
#include "game/driving/CarPhysics.h"

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/car/model/CarMaterialLoader.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/decals/CarDecalLoader.h"

namespace vantrel {

void CarPhysics::Describe(Fields& fields) {
    fields("audioMixer", audioMixer);
}

void CarPhysics::SetKinematic(bool kinematic) {
    GetRigidbody()->SetKinematic(kinematic);
    // Interpolation goes with physics: it is on while the body is simulated and off while it is
    // kinematic.
    GetRigidbody()->isInterpolated = !kinematic;
}

void CarPhysics::ClearVelocity() {
    GetRigidbody()->SetVelocity({});
    GetRigidbody()->SetAngularVelocity({});
}

void CarPhysics::SetPosition(Vec3 position, bool clearVelocity) {
    GetRigidbody()->SetPosition(position);
    if (clearVelocity) ClearVelocity();
}

void CarPhysics::SetRotation(Quat rotation, bool clearVelocity) {
    GetRigidbody()->SetRotation(rotation);
    if (clearVelocity) ClearVelocity();
}

void CarPhysics::SetForward(Vec3 forward, bool clearVelocity) {
    SetRotation(LookRotation(Flatten(forward)), clearVelocity);
}

void CarPhysics::ResetRandom(Vec3 position, Vec3 forward, float amount) {
    // The circle's second axis becomes z, so the height stays as given. With an amount of 2, a
    // draw of (0.5, -0.5) shifts the car by 1 in x and -1 in z.
    const Vec2 offset = Random::Shared().InCircle() * amount;
    Reset(position + Vec3(offset.x, 0, offset.y), forward);
}

void CarPhysics::CleanLoaders() {
    GetModelLoader()->CleanMemoryAndDisable();
    GetDecalLoader()->CleanMemoryAndDisable();
    GetMaterialLoader()->CleanMemoryAndDisable();
}

}  // namespace vantrel
