/*
 * Watches the brain's active camera each frame and runs the actions set for it when it becomes
 * active and when its blend is over. OnFrame compares the camera with the last one seen, Run picks
 * the matching events, and Perform runs each action in its own routine after its delay.
 */
#include "game/world/cameras/CameraRigGameCameraBlendListener.h"

#include "game/world/cameras/GameCamera.h"
#include "kit/camera_rig/CameraBrain.h"
#include "kit/camera_rig/VirtualCamera.h"

namespace vantrel {

REGISTER_TYPE(CameraRigGameCameraBlendListener);

void CameraRigGameCameraBlendListener::BlendEvent::Action::Describe(Fields& fields) {
    fields("delay", delay);
    fields("callMethod", callMethod);
}

void CameraRigGameCameraBlendListener::BlendEvent::Describe(Fields& fields) {
    fields("camera", camera, Required);
    fields("onStartActions", onStartActions);
    fields("onFinishActions", onFinishActions);
}

void CameraRigGameCameraBlendListener::Describe(Fields& fields) {
    fields("blendEvents", blendEvents);
}

void CameraRigGameCameraBlendListener::OnEnable() {
    if (!_rigBrain) Start(FindBrain());
    // After enabling, the current camera counts as new, so its start actions run again.
    _lastCamera = nullptr;
    _isLastCameraFinished = false;
}

Routine CameraRigGameCameraBlendListener::FindBrain() {
    while (!GameCamera::instance) co_await NextFrame();
    _rigBrain = GameCamera::instance->brain;
}

void CameraRigGameCameraBlendListener::OnFrame() {
    if (!_rigBrain) return;
    const Ref<VirtualCamera> camera = _rigBrain->ActiveCamera();
    if (camera != _lastCamera) {
        // A camera replaced in mid-blend still gets its finish actions, ahead of the new one's
        // start actions. On the first pass the last camera is null and Run does nothing.
        if (!_isLastCameraFinished) Run(_lastCamera, &BlendEvent::onFinishActions);
        Run(camera, &BlendEvent::onStartActions);
        _lastCamera = camera;
        _isLastCameraFinished = false;
    } else if (!_rigBrain->IsBlending() && !_isLastCameraFinished) {
        Run(camera, &BlendEvent::onFinishActions);
        _isLastCameraFinished = true;
    }
}

void CameraRigGameCameraBlendListener::Run(const Ref<VirtualCamera>& camera, Actions actions) {
    for (const BlendEvent& event : blendEvents) {
        if (!camera || event.camera != camera) continue;
        for (const BlendEvent::Action& action : event.*actions) Start(Perform(action));
    }
}

// The action is copied into the routine, so the delay does not depend on the blendEvents entry.
Routine CameraRigGameCameraBlendListener::Perform(BlendEvent::Action action) {
    if (action.delay > 0) co_await Seconds(action.delay);
    action.callMethod();
}

}  // namespace vantrel
