/*
 * Moves scenery aeroplanes by simple arithmetic, without physics, and chooses when and where the
 * next one appears. StagePlaneSpawn places a plane's node and activates it; StagePlane then starts
 * afresh in OnEnable, moves in OnLateFrame and deactivates its node when its time is up. That
 * deactivation is what lets the spawner send the next.
 */
#include "game/world/scenery/StagePlane.h"

#include "engine/audio/SoundSource.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

constexpr float MIN_ENGINE_PITCH = 0.5f, MAX_ENGINE_PITCH = 3;
/// Degrees.
constexpr float STEEPEST_CLIMB = 25;

}  // namespace

REGISTER_TYPE(StagePlane);
REGISTER_TYPE(StagePlaneSpawn);

void StagePlane::Describe(Fields& fields) {
    fields("takeOffSpeed", takeOffSpeed);
    fields("horizontalAcceleration", horizontalAcceleration);
    fields("verticalAcceleration", verticalAcceleration);
    fields("rotationSpeed", rotationSpeed);
    fields("waitTime", waitTime);
    fields("lifetime", lifetime);
    fields("engineSource", engineSource);
}

void StagePlane::OnEnable() {
    // The same nodes are used again, so what the last flight left must be cleared. The position is
    // not reset here; the spawner sets it.
    _forwardSpeed = _verticalSpeed = _pitch = _elapsed = 0;
    SetEnginePitch();
}

void StagePlane::OnLateFrame() {
    const float delta = Time::Delta();
    _elapsed += delta;
    if (_elapsed < waitTime) return;

    _forwardSpeed += horizontalAcceleration * delta;
    if (_forwardSpeed >= takeOffSpeed) {
        _verticalSpeed += verticalAcceleration * delta;
        // The pitch goes from 0 down to -25 and stays there; at 2 degrees a second that takes 12.5
        // s.
        _pitch = Clamp(_pitch - rotationSpeed * delta, -STEEPEST_CLIMB, 0);
    }
    Node& node = GetNode();
    const Vec3 angles = ToEuler(node.Rotation());
    // Forward follows the pitch, so once the nose is up the forward speed adds to the climb.
    // Heading and roll are kept.
    node.SetPose(node.Position() + (node.Forward() * _forwardSpeed + UP * _verticalSpeed) * delta,
                 FromEuler(_pitch, angles.y, angles.z));
    SetEnginePitch();
    if (_elapsed >= lifetime) node.SetActive(false);
}

void StagePlane::SetEnginePitch() {
    // At rest the pitch is 0.5, at half the take-off speed 1.75.
    if (engineSource)
        engineSource->pitch = Mix(MIN_ENGINE_PITCH, MAX_ENGINE_PITCH, InverseLerp(0, takeOffSpeed, _forwardSpeed));
}

void StagePlaneSpawn::Describe(Fields& fields) {
    fields("planes", planes);
    fields("spawnPoints", spawnPoints);
}

void StagePlaneSpawn::OnEnable() {
    for (const Ref<Node>& plane : planes) plane->SetActive(false);
    Listen(MissionManager::onMissionInitialized,
           [this](Mission& mission) { _isSpawningAllowed = mission.IsTrafficAllowed(); });
}

void StagePlaneSpawn::OnFrame() {
    // The last test also covers an empty list of planes, and so keeps the remainder below from
    // dividing by zero.
    if (!_isSpawningAllowed || !CarPhysics::player || spawnPoints.empty() || _nextPlane >= planes.size()) return;
    if (std::ranges::any_of(planes, [](const Ref<Node>& plane) { return plane->IsActive(); })) return;

    const Node& car = CarPhysics::player->GetNode();
    const Node& farthest = **std::ranges::max_element(
        spawnPoints, {}, [&](const Ref<Node>& point) { return Distance(point->Position(), car.Position()); });
    // The farthest point must face within 90 degrees of the car's heading. Otherwise nothing is
    // sent, and the next frame tries again.
    if (Dot(farthest.Forward(), car.Forward()) <= 0) return;

    // The pose is set first, so the plane is already in place when it becomes active.
    planes[_nextPlane]->SetPose(farthest.Position(), farthest.Rotation());
    planes[_nextPlane]->SetActive(true);
    _nextPlane = (_nextPlane + 1) % planes.size();
}

}  // namespace vantrel
