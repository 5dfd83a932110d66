/*
 * Lists the enabled cameras, from which Live picks one, and turns a camera's targets and settings
 * into a state. Advance finds the wanted position, lags it, aims from there, lags the aim and adds
 * roll and noise last. The steady result feeds the next step, while the disturbed one is what
 * callers get.
 */
#include "kit/camera_rig/VirtualCamera.h"

namespace vantrel {
namespace {

/// In the order of enabling.
std::vector<Ref<VirtualCamera>> enabledCameras;

// Gives the share of the way to go in this step. A lag of 0.5 becomes a rate of 2 a second, and a
// lag of 0 arrives at once without dividing by it.
float CatchUp(float lag, float delta) {
    return lag > 0 ? FollowShare(1 / lag, delta) : 1;
}

}  // namespace

REGISTER_TYPE(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("fieldOfView", fieldOfView);
    fields("roll", roll);
    fields("follow", follow);
    fields("followOffset", followOffset);
    fields("lookAt", lookAt);
    fields("lookAtOffset", lookAtOffset);
    fields("followLag", followLag);
    fields("aimLag", aimLag);
    fields("noise", noise);
}

void VirtualCamera::OnEnable() {
    // Without an old state the next Advance jumps to its wanted pose instead of gliding there from
    // where the shot last was.
    _steady.reset();
    enabledCameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(enabledCameras, this);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& camera : enabledCameras) {
        // The list is in the order of enabling, so >= lets a later equal win: of priorities 10, 20
        // and 20 the last is taken.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

Vec3 VirtualCamera::WantedPosition(Vec3, float) {
    return follow ? follow->PointToWorld(followOffset) : GetNode().Position();
}

const CameraState& VirtualCamera::Advance(float delta, Vec3 worldUp) {
    CameraState next{WantedPosition(worldUp, delta), GetNode().Rotation(), fieldOfView};
    if (_steady) next.position = Lerp(_steady->position, next.position, CatchUp(followLag, delta));
    // Aiming from the lagged position keeps the target in the middle even while the camera trails
    // behind, as long as aimLag is 0.
    if (lookAt) next.rotation = LookRotation(lookAt->PointToWorld(lookAtOffset) - next.position, worldUp);
    if (_steady) next.rotation = Slerp(_steady->rotation, next.rotation, CatchUp(aimLag, delta));

    // Saved before roll and noise, which would otherwise be blended into the next frame's aim and
    // position.
    _steady = _state = next;
    _state.rotation = _state.rotation * FromEuler(0, 0, roll);
    ActiveNoise().Apply(_state, delta);
    return _state;
}

CameraState VirtualCamera::State() const {
    return _steady ? _state : CameraState{GetNode().Position(), GetNode().Rotation(), fieldOfView};
}

}  // namespace vantrel
