/*
 * Leads the player through a queue of targets, of which the front one is the goal. Initialize
 * creates them all in order and announces the first; each one reached is popped, the next is
 * switched on and announced, and the mission finishes when the queue is empty. Progress is the sum
 * of finished legs plus the ground gained on the present one.
 */
#include "game/missions/kinds/MissionReachTargets.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/app/sound/AudioManager.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/missions/display/UIFlash.h"
#include "game/missions/scenery/DistanceMarker.h"
#include "game/road/track/NavigatorTargetEntity.h"

namespace vantrel {

REGISTER_TYPE(MissionReachTargets);

void MissionReachTargets::OnEnable() {
    SoloMission::OnEnable();
    Listen(NavigatorTargetEntity::onCarCrossedNavigatorTargetEntity, &MissionReachTargets::OnTargetReached);
}

Routine MissionReachTargets::Initialize(std::shared_ptr<MissionConfig> config) {
    const std::vector<Vec3>& points = config->reachTargets.targets;
    // The first point is the start and not a target, and the second also sets the way the car
    // faces.
    if (points.size() < 2) throw MissionSetupError("The mission has no target");
    _lastCheckpointPosition = points[0];
    for (size_t i = 1; i < points.size(); ++i) {
        Node& target = Instantiate(MissionManager::instance->reachTargetPrefab, points[i], {});
        target.SetActive(i == 1);
        _remainingTargets.push_back(target.Get<NavigatorTargetEntity>());
        _totalLength += Distance(points[i - 1], points[i]);
    }
    _distanceMarker = Instantiate(MissionManager::instance->distanceMarkerPrefab).Get<DistanceMarker>();
    UpdateDistanceMarker();

    co_await InstantiateCarsAt(config, points[0], Normalize(points[1] - points[0]));
    co_await Settle();
    onNavigatorTargetNext(*_remainingTargets.front());
    Start(RaceCountdown());
}

void MissionReachTargets::OnMissionStarted() {
    SoloMission::OnMissionStarted();
    // A target switches itself off at any touch, even one that did not count.
    _remainingTargets.front()->GetNode().SetActive(true);
}

void MissionReachTargets::UpdateProgress() {
    // With the queue empty there is no front target to measure to, so progress is simply full.
    if (_remainingTargets.empty()) return _result->Advance(_totalLength, _totalLength);
    const Vec3 next = _remainingTargets.front()->GetNode().Position();
    // With 500 m between the points and the car 200 m from the next, 300 m of the leg are done.
    // The value goes below zero if the car is further from the target than the last point is.
    const float onThisLeg =
        Distance(_lastCheckpointPosition, next) - Distance(_result->car->GetNode().Position(), next);
    _result->Advance(_checkpointsTravelledLength + onThisLeg, _totalLength);
}

void MissionReachTargets::OnTargetReached(CarPhysics& car, NavigatorTargetEntity& target) {
    if (!CanPlayerFinish() || _remainingTargets.front() != &target) return;
    const Vec3 position = target.GetNode().Position();
    // The exchange stores the new position and hands back the old one, so the whole straight leg
    // is added, whatever way the car drove.
    _checkpointsTravelledLength += Distance(std::exchange(_lastCheckpointPosition, position), position);
    target.GetNode().SetActive(false);
    AudioManager::instance->oneShotSourceUI->PlayOnce(target.audioClip);
    _remainingTargets.pop_front();
    // The last target returns here, as the marker and the next-target event both need a front
    // target.
    if (_remainingTargets.empty()) return FinishMission();

    _remainingTargets.front()->GetNode().SetActive(true);
    UIFlash::FlashCheckpoint();
    UpdateDistanceMarker();
    MissionManager::onMissionCarCrossedNavigatorTargetEntity(car, target);
    onNavigatorTargetNext(*_remainingTargets.front());
}

void MissionReachTargets::UpdateDistanceMarker() {
    DistanceMarker& marker = *_distanceMarker;
    marker.GetNode().SetPosition(_remainingTargets.front()->GetNode().Position());
    // With three targets left the label is given 2; with one left it shows the finish text.
    const int further = static_cast<int>(_remainingTargets.size()) - 1;
    marker.textLabel->SetText(further == 0 ? marker.localizedStringFinish.Get()
                                           : marker.localizedStringCheckpoint.Get(further));
}

}  // namespace vantrel
