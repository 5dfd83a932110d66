/*
 * Each late frame takes the live shot, advances it and copies the result to its node and the
 * output camera. `SwitchTo` is where the active shot changes: it chooses the blend, keeps the
 * picture shown so far as the starting state and raises the events. `OnLateFrame` then mixes that
 * state into the new shot until the blend's time is up.
 */
#include "kit/camera_rig/CameraBrain.h"

#include "engine/render/Camera.h"
#include "kit/camera_rig/VirtualCamera.h"

namespace vantrel {

REGISTER_TYPE(CameraBrain);

void CameraBlend::Describe(Fields& fields) {
    fields("seconds", seconds);
    fields("ease", ease);
    fields("curve", curve);
}

// Needs `seconds` above 0, which `SwitchTo` checks before it starts a transition. Half a second
// into a blend of 2 seconds, the ease or curve is read at 0.25.
float CameraBlend::ShareAfter(float elapsed) const {
    return curve.Keys().empty() ? ApplyEase(ease, elapsed / seconds) : curve.Evaluate(elapsed / seconds);
}

void CameraBrainSettings::CustomBlend::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("blend", blend);
}

void CameraBrain::Describe(Fields& fields) {
    fields("outputCamera", outputCamera);
    fields("ignoresTimeScale", ignoresTimeScale);
    fields("worldUpOverride", worldUpOverride);
    fields("defaultBlend", defaultBlend);
    fields("customBlends", customBlends);
    fields("onCameraActivated", onCameraActivated);
    fields("onCameraCut", onCameraCut);
}

void CameraBrain::OnCreate() {
    if (!outputCamera) outputCamera = GetNode().InChildren<Camera>();
}

void CameraBrain::OnDisable() {
    SwitchTo(nullptr);
}

void CameraBrain::OnLateFrame() {
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    // With no live shot this runs every frame, even when `_active` is null already, so that
    // `_shown` is cleared as well.
    if (!live || live != _active) SwitchTo(live);
    if (!_active) return;

    const float delta = ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    const Vec3 up = worldUpOverride ? worldUpOverride->Up() : UP;
    _shown = _active->Advance(delta, up);
    if (_transition) {
        auto& [blend, from, fromState, elapsed] = *_transition;
        // Once the old shot stops running, its last state stays in `fromState` and the blend goes
        // on from that still picture.
        if (from && from->IsRunning()) fromState = from->Advance(delta, up);
        elapsed += delta;
        _shown = CameraState::Between(fromState, *_shown, blend.ShareAfter(elapsed));
        // The names bound above refer into `_transition`, so it may be reset only after their last
        // use.
        if (elapsed >= blend.seconds) _transition.reset();
    }

    GetNode().SetPose(_shown->position, _shown->rotation);
    if (outputCamera) outputCamera->fieldOfView = _shown->fieldOfView;
}

void CameraBrain::SwitchTo(const Ref<VirtualCamera>& camera) {
    // A blend that is interrupted goes on from the picture that it had reached.
    const Ref<VirtualCamera> from = IsBlending() ? nullptr : _active;
    // `from` is settled before this line, because `IsBlending` is false from here on.
    _transition.reset();
    _active = camera;
    if (!camera) return _shown.reset();

    // `_activeName` still names the shot before this one and may be overwritten only after the
    // lookup. It also outlasts a spell without any shot.
    const CameraBlend& blend = BlendBetween(_activeName, camera->GetNode().Name());
    _activeName = camera->GetNode().Name();
    // Without a shown state there is nothing to blend from, so even a blend with a duration
    // becomes a cut.
    if (_shown && blend.seconds > 0) _transition = Transition{blend, from, *_shown};

    onCameraActivated();
    if (!IsBlending()) onCameraCut();
}

const CameraBlend& CameraBrain::BlendBetween(const std::string& from, const std::string& to) const {
    for (const CustomBlend& custom : customBlends) {
        // The order of the list matters: an entry with both names empty fits every change, and
        // hides all that follow it.
        if ((custom.from.empty() || custom.from == from) && (custom.to.empty() || custom.to == to)) return custom.blend;
    }
    return defaultBlend;
}

}  // namespace vantrel
