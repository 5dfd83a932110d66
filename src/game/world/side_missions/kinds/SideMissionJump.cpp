/*
 * Measures how far the player's car gets from the ramp before a wheel touches down. Leaving the
 * trigger starts the routine `Jump`, which waits for take-off, opens an attempt, lets
 * `MeasureFlight` update it each frame, and then scores it unless it was cancelled. The collision
 * and reset handlers do not end the flight themselves: they leave a time or a flag that
 * `MeasureFlight` reads. `_isJumping` keeps this to one jump at a time, as they share that state.
 */
#include "game/world/side_missions/kinds/SideMissionJump.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/app/sound/AudioManager.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarCollisionHandler.h"

namespace vantrel {
namespace {

/// Seconds.
constexpr float TAKE_OFF_WAIT = 1, RAMP_GRACE = 0.5f, LANDING_GRACE = 0.2f;
constexpr float LOUD_SPEED_KMH = 60;
constexpr float SHOWN_DISTANCE = 20;
constexpr float HARD_IMPULSE = 5000;

}  // namespace

REGISTER_TYPE(SideMissionJump);

void SideMissionJump::Describe(Fields& fields) {
    SideMission::Describe(fields);
    fields("trigger", trigger, Required);
    fields("visualQuad", visualQuad, Required);
    fields("audioClipJump", audioClipJump);
    fields("audioSourceWind", audioSourceWind, Required);
}

void SideMissionJump::OnEnable() {
    SideMission::OnEnable();
    // A routine cut short would leave this set, and `OnTriggerExit` would then ignore every later
    // jump.
    _isJumping = false;
    Listen(CarCollisionHandler::onCarCollision, &SideMissionJump::OnCarCollision);
    Listen(CarPhysics::onResetPosition, &SideMissionJump::OnResetPosition);
    audioSourceWind->Stop();
}

void SideMissionJump::SetIsAvailable(bool available) {
    trigger->SetEnabled(available);
    visualQuad->SetActive(available);
}

void SideMissionJump::OnTriggerExit(Collider& other) {
    const Ref<CarPhysics> car = PlayerCarOf(other);
    if (!car || _isJumping) return;
    _car = car;
    Start(Jump());
}

void SideMissionJump::OnCarCollision(const CarCollisionEventData& event) {
    if (!_isJumping || !event.car->IsPlayer() || event.collision->otherBody) return;
    // Knocks in the first half second are ignored, as the car may still be touching the ramp. Each
    // later hard hit renews the time, so the landing grace counts from the latest.
    if (Time::Real() - _jumpTime > RAMP_GRACE && Length(event.collision->impulse) > HARD_IMPULSE) {
        _collisionTime = Time::Real();
    }
}

void SideMissionJump::OnResetPosition(CarPhysics& car) {
    if (_car == &car) _isCarReset = true;
}

Routine SideMissionJump::Jump() {
    _isJumping = true;
    _jumpTime = Time::Real();
    // -1 stands for no hit. A time left from an earlier jump would cancel this one.
    _collisionTime = -1;
    _isCarReset = false;
    co_await WaitForTakeOff();

    const auto attempt = BeginAttempt();
    co_await MeasureFlight(attempt);
    if (!attempt->cancelled) {
        ScoreAttempt(*attempt);
        onJumpTriggered(*this, *_car, attempt->score);
        // Set after scoring, because the panel reads the stars and the best mark as soon as it
        // sees a finished attempt.
        attempt->finished = true;
    }
    audioSourceWind->Stop();
    _isJumping = false;
}

Routine SideMissionJump::WaitForTakeOff() {
    // The car is tested on each pass, since it may be gone after a wait between frames.
    for (float elapsed = 0; elapsed < TAKE_OFF_WAIT && _car;) {
        if (!_car->IsAnyWheelGrounded()) {
            if (_car->GetStats().speedometer.speedKMH() > LOUD_SPEED_KMH) {
                if (AudioManager::instance) AudioManager::instance->oneShotSourceUI->PlayOnce(audioClipJump);
                audioSourceWind->Play();
            }
            co_return;
        }
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

Routine SideMissionJump::MeasureFlight(std::shared_ptr<SideMissionScore> attempt) {
    // Both points are taken on the ground plane, so height adds nothing to the distance.
    const Vec2 lip = GroundPlane(trigger->WorldBounds().Center());
    // A reset is tested first: where the car has been put is no part of its flight.
    while (_car && !_isCarReset) {
        if (_car->IsAnyWheelGrounded()) co_return;

        const bool wasShown = attempt->score > SHOWN_DISTANCE;
        const float distance = Distance(lip, GroundPlane(_car->GetNode().Position()));
        attempt->score = SideMissionScore::Rounded(std::max(attempt->score, distance));
        // Announced once, in the frame that passes the threshold, say from 18.4 to 21.1 m. The
        // score never falls, so `wasShown` stays true afterwards.
        if (!wasShown && attempt->score > SHOWN_DISTANCE) SideMissionScore::onScore(attempt);

        // After a hard hit the car has 0.2 s to put a wheel down, which the test above accepts as
        // a landing. With a hit at 3.0 s, a wheel at 3.15 s still counts; with none by shortly
        // after 3.2 s the attempt is cancelled.
        if (_collisionTime > 0 && Time::Real() - _collisionTime > LANDING_GRACE) break;
        co_await NextFrame();
    }
    attempt->cancelled = true;
}

}  // namespace vantrel
