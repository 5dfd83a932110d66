/*
 * Places the camera behind, on or ahead of the target vehicle late in each frame. `Follow` picks
 * the mode and its view, advances the chase motion, widens the lens with speed and boost, has
 * `Frame` choose the pose and adds the rattle last. A change of target restarts the motion instead
 * of sweeping across.
 */
#include "kit/vehicle/camera/VehicleCameraController.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kit/touch_controls/VirtualInput.h"
#include "kit/vehicle/camera/VehicleViews.h"

namespace vantrel {

REGISTER_TYPE(VehicleCameraController);

void VehicleCameraController::Mode::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("rig", rig);
}

void VehicleCameraController::Describe(Fields& fields) {
    fields("camera", camera, Required);
    fields("modes", modes, Required);
    fields("nextModeKey", nextModeKey);
    fields("chase", chase);
    fields("fullSpeed", fullSpeed);
    fields("speedWidening", speedWidening);
    fields("boostWidening", boostWidening);
    fields("rattle", rattle);
}

void VehicleCameraController::NextMode() {
    _mode = (_mode + 1) % static_cast<int>(modes.size());
}

void VehicleCameraController::ResetMode() {
    if (!IsRunning()) return;
    // Forgetting the vehicle makes `Follow` treat it as new and reset the motion. Forgetting it
    // again afterwards repeats the reset in the next late frame.
    _followed = nullptr;
    Follow(0);
    // The vehicle may yet be moved in this frame.
    _followed = nullptr;
}

void VehicleCameraController::OnLateFrame() {
    if (Time::Scale() > 0 && VirtualInput::WasPressed(nextModeKey)) NextMode();
    Follow(Time::Delta());
}

void VehicleCameraController::Follow(float delta) {
    const Mode& mode = modes.at(static_cast<size_t>(_mode));
    for (const Mode& each : modes) {
        // Done before the target is checked, so rigs switch even without a vehicle.
        if (each.rig) each.rig->SetActive(&each == &mode && !isLookingBack);
    }
    if (!target) return;

    // Looked up again only for another target or once either component is gone.
    if (_lookedUp != target || !_targetBody || !_targetViews) {
        _lookedUp = target;
        _targetBody = target->Get<RigidBody>();
        _targetViews = target->Get<VehicleViews>();
    }
    const Vec3 velocity = _targetBody->Velocity();
    const float pace = SmoothStep(0, fullSpeed, Length(velocity));
    if (std::exchange(_followed, target) != target) {
        _motion.Reset(*target, velocity);
        _pace = pace;
        _boost = 0;
    }
    _motion.Advance(*target, velocity, chase, delta);
    _pace = Lerp(_pace, pace, FollowShare(3, delta));
    // Widens briskly and eases back more slowly.
    _boost = Lerp(_boost, isBoosting ? 1.f : 0.f, FollowShare(isBoosting ? 5 : 2, delta));

    const float fieldOfView = mode.fieldOfView + speedWidening * _pace + boostWidening * _boost;
    const std::vector<VehicleView>& views = _targetViews->views;
    // A copy, as its distance is changed below. Modes beyond the last view share that one: with
    // two views, mode 3 uses index 1.
    VehicleView view = views.at(std::min(static_cast<size_t>(_mode), views.size() - 1));
    // A wider lens would shrink the vehicle: the boom makes up for a part of that.
    view.distance *= Mix(1.f, mode.fieldOfView / fieldOfView, 0.55f);

    CameraState state = Frame(view, delta);
    // The cube keeps the rattle for high speed: half the pace gives only 0.125.
    rattle.amplitudeGain = Square(_pace) * _pace + _boost;
    rattle.Apply(state, delta);
    GetNode().SetPose(state.position, state.rotation);
    camera->fieldOfView = fieldOfView;
}

CameraState VehicleCameraController::Frame(const VehicleView& view, float delta) {
    // A mounted view bypasses the chase motion, which `Follow` has advanced all the same, so a
    // switch back finds it up to date.
    if (view.mount && view.mount->IsActive()) {
        const Node& mount = isLookingBack && view.rearMount ? *view.rearMount : *view.mount;
        return {mount.Position(), mount.Rotation()};
    }
    if (isLookingBack && lookBackTarget) return _motion.LookingBack(*target, lookBackTarget->Position(), view, chase);
    return _motion.Behind(*target, view, chase, delta);
}

}  // namespace vantrel
