/*
 * Runs the finish cinematic as a chain of coroutines and callbacks around the player's car. Begin
 * parks the car and starts shot B; its end leads either straight to DriveAway or to shot C, whose
 * camera cut starts the slow motion. There SlowTime bends the global time scale while a
 * ReplayFinish per car plays the recording in that scaled time. The player's replay runs on into
 * DriveAway, which switches on the triggers that call back for the last shots. PlayLastShots stops
 * the replays and puts the car on its stop target.
 */
#include "game/missions/finish/FinishRaceCamera.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/stats/CarPhysicsRecord.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/finish/FinishRaceListener.h"
#include "game/world/cameras/CameraRigGameCameraBlendListener.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/graphics/post/CameraPostPro.h"
#include "kit/camera_rig/CameraBrain.h"
#include "kit/camera_rig/VirtualCamera.h"
#include "kit/vehicle/SprungWheel.h"

namespace vantrel {
namespace {

/// Seconds of the recording.
constexpr float REWIND_BEFORE = 0.3f, REWIND_AFTER = 0.3f, MAX_REWIND_DURING = 0.6f;
constexpr float DRIVE_AWAY_SPEED = 30;  ///< M/s.

void EnableDriving(CarPhysics& car, bool enable) {
    car.EnablePhysics(enable);
    for (const Ref<SprungWheel>& wheel : car.GetNode().AllInChildren<SprungWheel>()) wheel->SetEnabled(enable);
}

/// Held there, out of the physics.
void Stand(CarPhysics& car, const Node& place) {
    car.SetKinematic(true);
    car.SetPosition(place.Position(), true);
    car.SetRotation(place.Rotation(), true);
    car.GetNode().SetPose(place.Position(), place.Rotation());
}

// The collider may sit on a child node, so the car is looked for among its parents.
bool IsPlayersCar(const Collider& collider) {
    const Ref<CarPhysics> car = collider.GetNode().InParents<CarPhysics>();
    return car && car->IsPlayer();
}

}  // namespace

REGISTER_TYPE(FinishRaceCamera);
REGISTER_TYPE(FinishRaceTrigger);

// Taken from the recording, since Begin has parked the car itself by then. Key frames 0.1 s and
// 2.5 m apart give 25 m/s.
float FinishRaceCamera::GetCarSpeedInUnitsPerSecond(const CarPhysics& car, float time) {
    constexpr float SPAN = 0.1f;
    const CarPhysicsRecord& record = *car.Get<CarPhysicsRecord>();
    return Distance(record.GetKeyFrame(time - SPAN).bodyworkPosition, record.GetKeyFrame(time).bodyworkPosition) / SPAN;
}

std::vector<Ref<CarPhysics>> FinishRaceCamera::GetCars() {
    const Ref<Mission> mission = CurrentMission::Get();
    return mission ? mission->GetCars() : std::vector{CarPhysics::player};
}

void FinishRaceCamera::Describe(Fields& fields) {
    fields("carStartTarget", carStartTarget, Required);
    fields("carStopTarget", carStopTarget, Required);
    fields("carGoAwayTarget", carGoAwayTarget, Required);
    fields("triggers", triggers, Required);
    fields("blendListener", blendListener, Required);
    fields("finishLane", finishLane, Required);
    fields("floorCollider", floorCollider, Required);
    fields("slowMotionDuration", slowMotionDuration);
    fields("entryDuration", entryDuration);
    fields("exitDuration", exitDuration);
    fields("slowMotionDistance", slowMotionDistance);
    fields("slowLeadAhead", slowLeadAhead);
    fields("maxTimeDifferenceBetweenCars", maxTimeDifferenceBetweenCars);
    fields("shotB", shotB, Required);
    fields("shotC", shotC, Required);
    fields("shotD", shotD, Required);
    fields("shotE", shotE, Required);
    fields("shotF", shotF, Required);
    fields("shotG", shotG, Required);
    fields.Method("OnShotBFinished", this, &FinishRaceCamera::OnShotBFinished);
    fields.Method("OnCameraCut", this, &FinishRaceCamera::OnCameraCut);
    fields.Method("ShotD", this, &FinishRaceCamera::ShotD);
}

float FinishRaceCamera::GetTotalRewindTime() const {
    return REWIND_BEFORE + _rewindTimeDuringSlowMotion + REWIND_AFTER;
}

void FinishRaceCamera::OnDestroy() {
    // The time scale is global: without this, leaving during the slow motion would keep the whole
    // game slow.
    if (_slowMotionScale < 1) Time::SetScale(1);
}

Routine FinishRaceCamera::Begin() {
    const Ref<ClipPlayer> director = Get<ClipPlayer>();
    // The cut-scene waits until the car is in place and the rig has its brain. The triggers stay
    // off until DriveAway, so a replayed car can't set off the later shots.
    director->SetEnabled(false);
    triggers->SetActive(false);
    _carPlayer = CarPhysics::player;
    while (!_carPlayer) {
        co_await NextFrame();
        _carPlayer = Scenes::Find<CarPhysics>();
    }
    while (!_carPlayer->IsInitialized()) co_await NextFrame();

    _carPlayer->GetNode().SetActive(true);
    Stand(*_carPlayer, *carStartTarget);
    if (GameCamera::instance && GameCamera::instance->postProcess) GameCamera::instance->postProcess->SetEnabled(false);
    co_await NextFrame();
    while (!blendListener->rigBrain()) co_await NextFrame();
    director->SetEnabled(true);
    co_await NextFrame();
    shotB->SetActive(true);
}

void FinishRaceCamera::OnShotBFinished() {
    // These missions skip shot C, and with it the slow motion and the replay.
    if (CurrentMission::IsOneOf({MissionType::ReachScore, MissionType::ReachTargets})) {
        Start(DriveAway());
    } else {
        shotC->SetActive(true);
    }
}

void FinishRaceCamera::OnCameraCut() {
    const Ref<CameraBrain> brain = GameCamera::instance ? GameCamera::instance->brain : Get<CameraBrain>();
    // The shot is recognised by its node's name. Renaming that node would leave out the replay and
    // the drive away that follows it.
    if (brain && brain->ActiveCamera() && brain->ActiveCamera()->GetNode().Name() == "ShotC") SlowMotion();
}

void FinishRaceCamera::SlowMotion() {
    _playerFinishTime = FinishRaceListener::GetFinishTime(*_carPlayer).value_or(_playerFinishTime);
    const float speed = GetCarSpeedInUnitsPerSecond(*_carPlayer, _playerFinishTime);
    // Recorded time that the slowed span covers. At 25 m/s, 5 m take 0.2 s; spread over 3 real
    // seconds, that is a scale of about 0.067. At 5 m/s the 1 s needed is cut to 0.6 s, a scale of
    // 0.2. A standing car also gets 0.6 s, without a division by zero.
    _rewindTimeDuringSlowMotion =
        speed > 0 ? std::min(slowMotionDistance / speed, MAX_REWIND_DURING) : MAX_REWIND_DURING;
    _slowMotionScale = Clamp(_rewindTimeDuringSlowMotion / slowMotionDuration, 0.01f, 1.f);
    Start(SlowTime());

    _replays.push_back({_carPlayer, Start(ReplayFinish(_carPlayer))});
    // Opponents count whether they finished before or after the player; the player's own replay
    // has been started above.
    for (const auto& [car, time] : FinishRaceListener::carPlayerFinishTimes) {
        if (car && car != _carPlayer && std::abs(time - _playerFinishTime) <= maxTimeDifferenceBetweenCars)
            _replays.push_back({car, Start(ReplayFinish(car))});
    }
}

Routine FinishRaceCamera::SlowTime() {
    co_await RealSeconds(REWIND_BEFORE);
    co_await RampTime(1, _slowMotionScale, entryDuration);
    // The ramps are part of the duration: with the defaults, 3 - 0.1 - 0.5 leaves 2.4 s at the
    // lowest scale.
    co_await RealSeconds(slowMotionDuration - entryDuration - exitDuration);
    co_await RampTime(_slowMotionScale, 1, exitDuration);
}

Routine FinishRaceCamera::RampTime(float from, float to, float duration) {
    // Counted in unscaled time, or the ramp would stretch itself as the scale falls.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        Time::SetScale(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    Time::SetScale(to);
}

Routine FinishRaceCamera::ReplayFinish(Ref<CarPhysics> car) {
    car->GetNode().SetActive(true);
    car->SetKinematic(true);
    // Physics and wheels are off so that they don't work against the recorded poses.
    EnableDriving(*car, false);
    const Ref<CarPhysicsRecord> record = car->Get<CarPhysicsRecord>();

    // The car is on the line half way through the slowed span.
    const float lead = REWIND_BEFORE + entryDuration * (_slowMotionScale + 1) / 2 + _rewindTimeDuringSlowMotion / 2;
    // The entry ramp averages the two scales. At a scale of 0.067 the lead is 0.3 + 0.053 + 0.1 =
    // 0.453 s, so a finish at 60 s starts the replay at about 59.54. Opponents also start from the
    // player's finish time, which keeps the true gaps between the cars.
    const float start = std::max(_playerFinishTime - lead - slowLeadAhead, 0.f);
    // The scaled delta is what slows the replay down along with the game.
    for (float elapsed = 0; elapsed <= GetTotalRewindTime(); elapsed += Time::Delta()) {
        record->AssignValuesToCarWithTimestamp(start + elapsed);
        co_await NextFrame();
    }
    if (car == _carPlayer) {
        // Awaited rather than started, so that stopping the player's replay also stops the drive
        // away.
        co_await DriveAway();
    } else {
        car->GetNode().SetActive(false);
    }
}

void FinishRaceCamera::ShotD() {
    Get<ClipPlayer>()->SetEnabled(false);
    shotD->SetActive(true);
}

Routine FinishRaceCamera::DriveAway() {
    ShotD();
    Stand(*_carPlayer, *carGoAwayTarget);
    _carPlayer->EnableUserInput(false);
    _carPlayer->SetBrakeInput(1);
    // The floor and the driving parts are on a frame before the car is released to the physics.
    floorCollider->SetEnabled(true);
    EnableDriving(*_carPlayer, true);
    co_await NextFrame();

    _carPlayer->SetKinematic(false);
    triggers->SetActive(true);
    const Ref<RigidBody> body = _carPlayer->GetRigidbody();
    // The car must be released before this loop, which ends once the body is kinematic again, as
    // Stand makes it.
    while (!body->IsKinematic()) {
        // The speed is imposed at each physics step, so the car moves straight ahead despite the
        // full brake.
        body->SetVelocity(_carPlayer->GetNode().Forward() * DRIVE_AWAY_SPEED);
        body->SetAngularVelocity({});
        co_await PhysicsStep();
    }
}

void FinishRaceCamera::OnCarTrigger(const FinishRaceTrigger& trigger, Collider& other) {
    if (!IsPlayersCar(other)) return;
    if (trigger.ident == "ShotE") ShotE();
    if (trigger.ident == "ShotF") ShotFG();
}

void FinishRaceCamera::ShotFG() {
    onLastAnimationStarted();
    Start(PlayLastShots());
}

Routine FinishRaceCamera::PlayLastShots() {
    for (const auto& [car, routine] : std::exchange(_replays, {})) {
        routine.Stop();
        // A replay stopped midway never reaches its own hiding of the opponent's car.
        if (car && car != _carPlayer) car->GetNode().SetActive(false);
    }
    SetCarOnStopTarget();
    finishLane->SetActive(false);
    shotF->SetActive(true);
    co_await Seconds(1);
    shotG->SetActive(true);
    onAnimationFinished();
}

void FinishRaceCamera::SetCarOnStopTarget() {
    Stand(*_carPlayer, *carStopTarget);
    _carPlayer->SetSteerInput(-0.5f);
}

void FinishRaceTrigger::Describe(Fields& fields) {
    fields("cam", cam, Required);
    fields("ident", ident, Required);
}

void FinishRaceTrigger::OnTriggerEnter(Collider& other) {
    // The order matters: an opponent driving through doesn't use up the single activation.
    if (IsPlayersCar(other) && !std::exchange(_activated, true)) cam->OnCarTrigger(*this, other);
}

}  // namespace vantrel
