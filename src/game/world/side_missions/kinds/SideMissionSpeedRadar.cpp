/*
 * Scores the speed at which the player's car enters a thin box across the road. An attempt has no
 * duration: `OnTriggerEnter` opens, fills, finishes and pays it in one call, and only then
 * announces it. The gate's shape is set once, on creation, from the described widths.
 */
#include "game/world/side_missions/kinds/SideMissionSpeedRadar.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/PrimitiveColliders.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/display/UIFlash.h"

namespace vantrel {
namespace {

constexpr double REST_SECONDS = 5;
constexpr float GATE_HEIGHT = 5, GATE_DEPTH = 0.1f;

}  // namespace

REGISTER_TYPE(SideMissionSpeedRadar);

void SideMissionSpeedRadar::Describe(Fields& fields) {
    SideMission::Describe(fields);
    fields("minSpeedKMH", minSpeedKMH);
    fields("triggerWidth", triggerWidth);
    fields("radarSpacing", radarSpacing);
    fields("leftRadar", leftRadar, Required);
    fields("rightRadar", rightRadar, Required);
    fields("visualQuad", visualQuad, Required);
    fields("boxCollider", boxCollider, Required);
    fields("audioSource", audioSource, Required);
}

void SideMissionSpeedRadar::OnCreate() {
    SpanRoad();
    SetIsAvailable(false);
}

void SideMissionSpeedRadar::SpanRoad() {
    // The radars stand evenly about the node: a spacing of 12 puts them at -6 and 6.
    leftRadar->SetLocalPosition(RIGHT * (-radarSpacing / 2));
    rightRadar->SetLocalPosition(RIGHT * (radarSpacing / 2));
    visualQuad->SetLocalScale({triggerWidth, 1, 1});
    // Lifted by half its height, so that the box reaches from 0 to 5 above the node instead of
    // half below it.
    boxCollider->SetCenter(UP * (GATE_HEIGHT / 2));
    boxCollider->SetSize({triggerWidth, GATE_HEIGHT, GATE_DEPTH});
}

void SideMissionSpeedRadar::SetIsAvailable(bool available) {
    boxCollider->SetEnabled(available);
    visualQuad->SetActive(available);
}

void SideMissionSpeedRadar::OnTriggerEnter(Collider& other) {
    const Ref<CarPhysics> car = PlayerCarOf(other);
    // `_triggerTime` is set only by a scored pass, so one that is too slow starts no rest. The
    // rest also keeps a second collider of the same car from scoring again.
    if (!car || Time::Precise() - _triggerTime <= REST_SECONDS) return;
    const float speed = car->GetStats().speedometer.speedKMH();
    if (speed < minSpeedKMH) return;

    const auto attempt = BeginAttempt();
    attempt->score = SideMissionScore::Rounded(speed);
    attempt->finished = true;
    ScoreAttempt(*attempt);

    UIFlash::FlashRadar();
    // Raised after `ScoreAttempt`, so that listeners receive the attempt with its stars already
    // set.
    SideMissionScore::onScore(attempt);
    _triggerTime = Time::Precise();
    audioSource->PlayOnce(audioSource->sound);
    onSpeedRadarTriggered(*this, *car);
}

}  // namespace vantrel
