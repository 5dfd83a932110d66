/*
 * Keeps the mission's camera off until the mission starts, returns it to a known state and shakes
 * it on impacts. `OnCreate` publishes `instance` and saves the lens; the mission's start and a
 * reset of the player's car both go through `ResetController`. Each late frame also records how
 * far this node has moved, for a mean speed.
 */
#include "game/world/cameras/GameCamera.h"

#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/world/graphics/post/CameraPostPro.h"
#include "kit/camera_rig/CameraBrain.h"
#include "kit/vehicle/camera/VehicleCameraController.h"

namespace vantrel {

REGISTER_TYPE(GameCamera);

GameCamera::Lens GameCamera::Lens::Create(const Camera& camera) {
    return {camera.fieldOfView, camera.nearClip, camera.farClip};
}

void GameCamera::Lens::CopyToCamera(Camera& target) const {
    target.fieldOfView = fov;
    target.nearClip = nearClip;
    target.farClip = farClip;
}

void GameCamera::Describe(Fields& fields) {
    fields("controller", controller, Required);
    fields("brain", brain, Required);
    fields("camera", camera, Required);
    fields("postProcess", postProcess, Required);
}

void GameCamera::OnCreate() {
    instance = this;
    camera->SetEnabled(false);
    BackupCameraLens();
}

void GameCamera::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &GameCamera::OnMissionInitialized);
    Listen(CarPhysics::onResetPosition, &GameCamera::OnCarReset);
}

void GameCamera::OnMissionInitialized() {
    camera->SetEnabled(true);
    ResetController();
}

void GameCamera::OnCarReset(CarPhysics& car) {
    if (car.IsPlayer()) ResetController();
}

// The shake must end first, or its next step would write a new offset over the zeroed position.
// Lens changes outlast a reset only if `BackupCameraLens` is called after them.
void GameCamera::ResetController() {
    _shake.Stop();
    camera->GetNode().SetLocalPosition({});
    camera->GetNode().SetLocalRotation({});
    RestoreCameraLens();
    controller->ResetMode();
}

void GameCamera::BackupCameraLens() {
    _lens = Lens::Create(*camera);
}

void GameCamera::RestoreCameraLens() {
    if (_lens) _lens->CopyToCamera(*camera);
}

void GameCamera::ShakeOnCollision(float intensity) {
    // Two running shakes would overwrite each other's local position.
    _shake.Stop();
    _shake = Start(Shake(Saturate(intensity)));
}

Routine GameCamera::Shake(float intensity) {
    // An intensity of 0.5 lasts 0.1 + 0.2 * 0.5 = 0.2 s; the offset's scale starts at 0.2 * 0.5 =
    // 0.1 and is 0.05 halfway through.
    const float duration = 0.1f + 0.2f * intensity;
    const float seed = Random::Shared().Between(0, 100);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float along = seed + 15 * elapsed;
        const Vec3 offset(Noise::At(Vec2(along, 0)), Noise::At(Vec2(0, along)), 0);
        camera->GetNode().SetLocalPosition(offset * (0.2f * intensity * (1 - elapsed / duration)));
        co_await NextFrame();
    }
    // The last step of the loop still leaves an offset, so it is cleared here.
    camera->GetNode().SetLocalPosition({});
}

void GameCamera::OnLateFrame() {
    const Vec3 position = GetNode().Position();
    _distances.at(_distanceIndex) = {Time::Delta(), Distance(position, _previousPosition)};
    _distanceIndex = (_distanceIndex + 1) % _distances.size();
    _previousPosition = position;

    // Total distance over total time lets long frames weigh more: 0.4 m in 0.01 s and 0.2 m in
    // 0.02 s count as 20 m/s, not as the 25 m/s that averaging the two speeds would give.
    float time = 0, distance = 0;
    for (const DistanceRecord& record : _distances) {
        time += record.elapsedTime;
        distance += record.distance;
    }
    // If all ten frames took no time, the previous speed stands.
    if (time > 0) _scrollMagnitude = distance / time;
}

}  // namespace vantrel
