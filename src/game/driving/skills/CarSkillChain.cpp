/*
 * Counts an accepted award twice: OnScore() adds it to the chain's real totals at once and queues
 * it, and ConsumeNextScore() adds it to the displayed totals when its turn comes. OnFrame() moves
 * between three states: idle, showing an award and waiting for another. A chain ends in Complete()
 * when the wait runs out or the mission finishes, or in Cancel() after a crash, a car reset or a
 * lost mission. Both tell their listeners before ResetScore() clears the totals.
 */
#include "game/driving/skills/CarSkillChain.h"

#include "game/common/SaturatingAdd.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarCollisionHandler.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

constexpr float MULTIPLIER_STEP = 0.1f;
/// With this many awards waiting, each is shown for the shortest time.
constexpr float LONG_QUEUE = 5;

}  // namespace

REGISTER_TYPE(CarSkillChain);

void CarSkillChain::Describe(Fields& fields) {
    fields("scoreConsumptionDurationMin", scoreConsumptionDurationMin);
    fields("scoreConsumptionDurationMax", scoreConsumptionDurationMax);
    fields("maxChainDuration", maxChainDuration);
    fields("cancelPenaltyDuration", cancelPenaltyDuration);
}

void CarSkillChain::OnEnable() {
    // The switch is static, so a pause left on earlier would otherwise hold up this chain too.
    pauseScoreConsuming = false;
    Listen(CarSkillScore::onScore, &CarSkillChain::OnScore);
    Listen(CarPhysics::onResetPosition, &CarSkillChain::OnCarReset);
    Listen(MissionManager::onMissionFinished, &CarSkillChain::OnMissionFinished);
    Listen(MissionManager::onMissionFailed, &CarSkillChain::Cancel);
    Listen(MissionManager::onMissionAborted, &CarSkillChain::Cancel);
    Listen(CarCollisionHandler::onCarCollision, &CarSkillChain::OnCarCollision);
}

void CarSkillChain::OnStart() {
    _car = GetNode().InParents<CarPhysics>();
    ResetScore();
}

void CarSkillChain::OnFrame() {
    _penaltyScoreTime -= Time::Delta();
    if (pauseScoreConsuming) return;

    if (_isWaitingScore) {
        WaitForScore();
    } else if (_isConsumingScore) {
        ShowScore();
    } else {
        ConsumeNextScore(true);
    }
}

void CarSkillChain::WaitForScore() {
    // The queue is looked at before the clock, so an award that arrives just in time for the last
    // frame still keeps the chain alive.
    if (ConsumeNextScore(true)) {
        _isWaitingScore = false;
        return;
    }
    _waitingScoreElapsed += Time::Delta();
    if (_waitingScoreElapsed < maxChainDuration + maxChainDurationBonus) return;
    _isWaitingScore = false;
    Complete();
}

void CarSkillChain::ShowScore() {
    _consumingScoreElapsed += Time::Delta();
    // With the default times, 2 waiting awards give 2 / 5 = 0.4 and so 0.8 seconds on the display;
    // an empty queue gives the full second.
    const float backlog = static_cast<float>(_scoresToConsume.size()) / LONG_QUEUE;
    if (_consumingScoreElapsed < Lerp(scoreConsumptionDurationMax, scoreConsumptionDurationMin, backlog)) return;

    // Cleared before the call, which sets it again when it finds an award.
    _isConsumingScore = false;
    if (ConsumeNextScore(true)) return;
    _isWaitingScore = true;
    _waitingScoreElapsed = 0;
    onWaitingForNextScore();
}

bool CarSkillChain::ConsumeNextScore(bool notify) {
    if (_scoresToConsume.empty()) return false;
    CarSkillScore skill = std::move(_scoresToConsume.front());
    _scoresToConsume.pop_front();

    _consumingScoreElapsed = 0;
    _isConsumingScore = true;
    _consumedBaseScore = SaturatingAdd(_consumedBaseScore, skill.score);
    _consumedMultiplier = Raised(_consumedMultiplier);
    if (notify) onConsumeScoreStarted({std::move(skill), _consumedBaseScore, _consumedMultiplier});
    return true;
}

float CarSkillChain::Raised(float multiplier) const {
    // At a factor of 1, awards of 100 and 250 raise the multiplier from 1 to 1.2, for a total of
    // 420. A factor of 2 adds 0.2 for each award.
    return std::min(maxMultiplier, multiplier + multiplierIncreaseFactor * MULTIPLIER_STEP);
}

void CarSkillChain::OnScore(const CarSkillScore& score) {
    if (_penaltyScoreTime > 0) return;
    _scoresToConsume.push_back(score);
    _baseScore = SaturatingAdd(_baseScore, score.score);
    ++_numScores;
    _multiplier = Raised(_multiplier);
}

void CarSkillChain::OnCarReset(CarPhysics& car) {
    if (car.IsPlayer()) Cancel();
}

void CarSkillChain::OnCarCollision(const CarCollisionEventData& data) {
    if (data.car != _car || !data.IsCancelableSkillCollision()) return;
    // ResetScore() clears the used mark, so the perk forgives one collision between two resets of
    // the score.
    if (isFirstCollisionDoesntBreak && !_isFirstCollisionUsed) {
        _isFirstCollisionUsed = true;
    } else {
        Cancel();
    }
}

// Takes what is still queued without showing it, and completes even if nothing was scored.
void CarSkillChain::OnMissionFinished() {
    while (!_scoresToConsume.empty()) ConsumeNextScore(false);
    Complete();
}

void CarSkillChain::Complete() {
    onCompleted(*this);
    ResetScore();
}

void CarSkillChain::Cancel() {
    onCancelled();
    ResetScore();
    _penaltyScoreTime = cancelPenaltyDuration;
}

void CarSkillChain::ResetScore() {
    _scoresToConsume.clear();
    _numScores = _baseScore = _consumedBaseScore = 0;
    _multiplier = _consumedMultiplier = 1;
    _isConsumingScore = _isWaitingScore = _isFirstCollisionUsed = false;
}

}  // namespace vantrel
