/*
 * Hands the settings of a scene's own camera and brain to the game camera. Both components are
 * switched off at creation, and each enabling starts a routine that waits for
 * `GameCamera::instance` and then writes into its brain and, if asked, its camera.
 */
#include "game/world/cameras/CameraRigGameCameraBrainCopy.h"

#include "engine/render/Camera.h"
#include "game/world/cameras/GameCamera.h"
#include "kit/camera_rig/CameraBrain.h"

namespace vantrel {

REGISTER_TYPE(CameraRigGameCameraBrainCopy);

void CameraRigBrainExtension::CopyTo(const CameraBrain& source, CameraBrain& destination) {
    destination.Settings() = source;
}

void CameraRigGameCameraBrainCopy::Describe(Fields& fields) {
    fields("copyCameraProperties", copyCameraProperties);
}

void CameraRigGameCameraBrainCopy::OnCreate() {
    if (const Ref<Camera> camera = Get<Camera>()) camera->SetEnabled(false);
    if (const Ref<CameraBrain> brain = Get<CameraBrain>()) brain->SetEnabled(false);
}

Routine CameraRigGameCameraBrainCopy::Copy() {
    const Ref<CameraBrain> brain = Get<CameraBrain>();
    // Without a brain nothing is copied, not even the camera's properties.
    if (!brain) co_return;
    while (!GameCamera::instance) co_await NextFrame();

    CameraRigBrainExtension::CopyTo(*brain, *GameCamera::instance->brain);
    const Ref<Camera> camera = Get<Camera>();
    if (copyCameraProperties && camera) GameCamera::instance->camera->Settings() = camera->Settings();
}

}  // namespace vantrel
