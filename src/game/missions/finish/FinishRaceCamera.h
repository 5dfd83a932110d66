#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CameraRigGameCameraBlendListener;
class CarPhysics;
class Collider;
class FinishRaceTrigger;

/// Directs the cinematic after the finish: the car is shown, crosses the line again in slow motion, drives off and
/// stops. The `ClipPlayer` beside it is the cut-scene of the first shot.
class FinishRaceCamera : public Component {
public:
    static inline Event<> onLastAnimationStarted, onAnimationFinished;

    Ref<Node> carStartTarget, carStopTarget, carGoAwayTarget;
    Ref<Node> triggers;  ///< Holds the `FinishRaceTrigger`s.
    Ref<CameraRigGameCameraBlendListener> blendListener;
    Ref<Node> finishLane;
    Ref<Collider> floorCollider;
    float slowMotionDuration = 3;  ///< Real seconds, with both ramps.
    float entryDuration = 0.1f, exitDuration = 0.5f;
    float slowMotionDistance = 5;  ///< Metres that the car covers meanwhile.
    float slowLeadAhead = 0.01f;   ///< Seconds by which the replay starts early.
    /// Seconds within which an opponent must have finished to be in the replay.
    float maxTimeDifferenceBetweenCars = 0.5f;
    /// A shot starts when its node is activated.
    Ref<Node> shotB, shotC, shotD, shotE, shotF, shotG;

    static float GetCarSpeedInUnitsPerSecond(const CarPhysics& car, float time);
    static std::vector<Ref<CarPhysics>> GetCars();

    void Describe(Fields& fields) override;

    void OnShotBFinished();
    void OnCameraCut();
    void SlowMotion();
    void ShotD();
    void ShotE() { shotE->SetActive(true); }
    void ShotFG();
    void SetCarOnStopTarget();
    void OnCarTrigger(const FinishRaceTrigger& trigger, Collider& other);
    /// Seconds of the recording that are replayed.
    float GetTotalRewindTime() const;

private:
    struct Replay {
        Ref<CarPhysics> car;
        RoutineHandle routine;
    };

    void OnStart() override { Start(Begin()); }
    void OnDestroy() override;

    Routine Begin();
    Routine SlowTime();
    static Routine RampTime(float from, float to, float duration);
    Routine ReplayFinish(Ref<CarPhysics> car);
    Routine DriveAway();
    Routine PlayLastShots();

    Ref<CarPhysics> _carPlayer;
    std::vector<Replay> _replays;
    float _playerFinishTime = 0;
    float _rewindTimeDuringSlowMotion = 0.3f;
    float _slowMotionScale = 1;
};

/// Starts a shot when the player's car first drives through it.
class FinishRaceTrigger : public Component {
public:
    Ref<FinishRaceCamera> cam;
    std::string ident;  ///< "ShotE" or "ShotF".

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _activated = false;
};

}  // namespace vantrel
