/*
 * Shows the position, progress, score, time and targets of the running mission. When a mission is
 * initialised, `Prepare` of each display checks the kind of mission, reads the values that stay
 * fixed during the run, and so decides whether `root` is switched on. From then on `OnFrame`
 * passes the player's result to `Refresh`, which can rely on what `Prepare` has read. A new
 * display needs only these two methods and its fields.
 */
#include "game/missions/display/MissionDisplays.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"
#include "game/common/TimeFormat.h"
#include "game/common/widgets/UIStar.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/scenery/MissionPenaltyCollider.h"

namespace vantrel {
namespace {

using enum MissionType;

/// That field of the tiers of one, two and three stars. False when the mission lacks one of them.
template <class T>
bool ReadTargets(std::array<T, 3>& targets, T MissionReward::* field) {
    const std::shared_ptr<MissionData> data = CurrentMission::Data();
    for (int stars = 1; stars <= 3; ++stars) {
        const MissionReward* tier = data ? data->GetRewardWithNumStars(stars) : nullptr;
        if (!tier) return false;
        // Stars 1 to 3 go to indexes 0 to 2. A missing tier can leave the array partly filled, but
        // then `Prepare` fails too and the display is hidden.
        targets[stars - 1] = tier->*field;
    }
    return true;
}

}  // namespace

REGISTER_TYPE(MissionUIRacePosition);
REGISTER_TYPE(MissionUIRaceProgress);
REGISTER_TYPE(MissionUIScore);
REGISTER_TYPE(MissionUITargetScore);
REGISTER_TYPE(MissionUITargetTime);
REGISTER_TYPE(MissionUITime);

void MissionDisplay::Describe(Fields& fields) {
    fields("root", root, Required);
}

void MissionDisplay::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [this] { root->SetActive(Prepare()); });
}

void MissionDisplay::OnFrame() {
    // Also keeps `Refresh` from running on targets that `Prepare` could not read.
    if (!root->IsActiveSelf()) return;
    if (const std::shared_ptr<MissionResult> result = CurrentMission::PlayerResult()) Refresh(*result);
}

void MissionUIRacePosition::Describe(Fields& fields) {
    MissionDisplay::Describe(fields);
    fields("textRacePosition", textRacePosition, Required);
    fields("textNumCars", textNumCars, Required);
}

bool MissionUIRacePosition::Prepare() {
    return CurrentMission::IsOneOf({Race});
}

void MissionUIRacePosition::Refresh(const MissionResult& result) {
    textRacePosition->SetText(std::to_string(result.position));
    textNumCars->SetText(fmt::format("/{}", CurrentMission::Get()->CountResults()));
}

void MissionUIRaceProgress::Describe(Fields& fields) {
    MissionDisplay::Describe(fields);
    fields("textProgress", textProgress, Required);
}

bool MissionUIRaceProgress::Prepare() {
    return CurrentMission::IsOneOf({Race, TimeAttack, TimeAttackWithCheckpoints, ReachTargets});
}

void MissionUIRaceProgress::Refresh(const MissionResult& result) {
    // Held at 99 so that a running mission does not claim to be complete: a progress of 0.996
    // rounds to 100 and is shown as 99%.
    textProgress->SetText(fmt::format("{}%", Clamp(RoundToInt(result.progress * 100), 0, 99)));
}

void MissionUIScore::Describe(Fields& fields) {
    MissionDisplay::Describe(fields);
    fields("textScore", textScore, Required);
}

bool MissionUIScore::Prepare() {
    return CurrentMission::IsOneOf({ReachScore});
}

void MissionUIScore::Refresh(const MissionResult& result) {
    textScore->SetText(Format::Number(result.score, "N0"));
    // `std::exchange` stores the new score and gives back the old one, so the bump below plays
    // only on a frame where the score has changed.
    if (std::exchange(_lastScore, result.score) == result.score) return;
    // The running bump is ended first, so that two tweens do not drive the same scale when points
    // come in quick succession.
    Tween::FinishAll(*root);
    root->SetLocalScale(Vec3(1.1f));
    Tween::Scale(*root, Vec3(1), 0.4f);
}

void MissionUITargetScore::Describe(Fields& fields) {
    MissionDisplay::Describe(fields);
    fields("textTargetScore", textTargetScore, Required);
    fields("star1", star1, Required);
    fields("star2", star2, Required);
    fields("star3", star3, Required);
}

bool MissionUITargetScore::Prepare() {
    return CurrentMission::IsOneOf({ReachScore}) && ReadTargets(_targetScores, &MissionReward::score);
}

void MissionUITargetScore::Refresh(const MissionResult& result) {
    // `next` is the index of the first target not yet reached, and it stops at 2 so that it stays
    // within the array. With targets of 100, 200 and 300 and a score of 150 it is 1: the text
    // shows 200, the first star is on, the second is on and blinks, and the third is off.
    int next = 0;
    while (next < 2 && _targetScores[next] <= result.score) ++next;
    textTargetScore->SetText(Format::Number(_targetScores[next], "N0"));
    const std::array stars{star1, star2, star3};
    for (int i = 0; i < 3; ++i) {
        stars[i]->SetValue(i <= next);
        stars[i]->EnableBlinking(i == next);
    }
}

void MissionUITargetTime::Describe(Fields& fields) {
    MissionDisplay::Describe(fields);
    fields("textTargetTime", textTargetTime, Required);
    fields("star1", star1, Required);
    fields("star2", star2, Required);
    fields("star3", star3, Required);
}

bool MissionUITargetTime::Prepare() {
    return CurrentMission::IsOneOf({TimeAttack, TimeAttackWithCheckpoints, ReachTargets}) &&
           ReadTargets(_targetTimes, &MissionReward::time);
}

void MissionUITargetTime::Refresh(const MissionResult& result) {
    // Counts down from the tightest limit, so the limits must fall as the stars rise. With 90, 75
    // and 60 seconds and a time of 70, the 60 is missed and the 75 still holds: two stars are lit
    // and 75 is shown. A time equal to a limit still meets it.
    int stars = 3;
    while (stars > 0 && _targetTimes[stars - 1] < result.time) --stars;
    textTargetTime->SetText(stars > 0 ? FormatUtil::FormatShortTime(_targetTimes[stars - 1]) : "-");
    star1->SetValue(stars >= 1);
    star2->SetValue(stars >= 2);
    star3->SetValue(stars >= 3);
}

void MissionUITime::Describe(Fields& fields) {
    MissionDisplay::Describe(fields);
    fields("textTime", textTime, Required);
}

void MissionUITime::OnEnable() {
    // Without this call the display would not hear of a new mission and would stay hidden.
    MissionDisplay::OnEnable();
    Listen(MissionPenaltyCollider::onPenalty, &MissionUITime::OnPenalty);
}

void MissionUITime::OnStart() {
    _textColor = textTime->color;
}

bool MissionUITime::Prepare() {
    // Cleared first, or the limit of an earlier score mission would make the next mission count
    // down.
    _reverseTotalTime.reset();
    if (CurrentMission::IsOneOf({ReachScore})) _reverseTotalTime = CurrentMission::Config()->reachScore.time;
    return !CurrentMission::IsOneOf({Sandbox});
}

void MissionUITime::Refresh(const MissionResult& result) {
    // With a limit of 60 seconds, a time of 45 shows 15, and a time past the limit shows 0.
    textTime->SetText(
        FormatUtil::FormatTime(_reverseTotalTime ? std::max(*_reverseTotalTime - result.time, 0.f) : result.time));
}

void MissionUITime::OnPenalty() {
    // The old tint is stopped so that it does not work against the new one. The new one ends at
    // the colour kept by `OnStart`, because the present colour may still be partly red from the
    // last penalty.
    Tween::StopAll(*textTime);
    textTime->color = {1, 0, 0, 1};
    Tween::Tint(*textTime, _textColor, 1);
}

}  // namespace vantrel
