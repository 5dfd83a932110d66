/*
 * Turns the total score of a completed skill chain into mastery points and keeps the player's best
 * and lifetime scores. The chain's event leads to one handler, which reads the saved player, works
 * out a summary, writes the new scores back, pays the points and then passes the summary on to
 * listeners.
 */
#include "game/economy/mastery/CarSkillResumeHandler.h"

#include "game/common/SaturatingAdd.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/SaveCommit.h"
#include "game/save/player/SavePlayer.h"

namespace vantrel {
namespace {

/// What a chain scores beyond them is lost.
constexpr int MAX_POINTS_FOR_A_CHAIN = 10;

}  // namespace

REGISTER_TYPE(CarSkillResumeHandler);

void CarSkillResumeHandler::OnEnable() {
    Listen(CarSkillChain::onCompleted, &CarSkillResumeHandler::OnChainCompleted);
}

void CarSkillResumeHandler::OnChainCompleted(CarSkillChain& chain) {
    constexpr int POINT = CarSkillResume::SKILL_SCORE_FOR_MASTERY_POINT;
    // The score counted towards the next point is saved with the points it paid.
    const SaveTogether payment;
    const auto player = SavePlayer::Load(PrivateCopy);
    const int total = chain.totalScore();
    const int sum = SaturatingAdd(player->nextMasteryPointSkillScore, total);
    // Whole points only, and capped: with 30000 carried, a chain of 80000 makes 110000, which pays
    // 2 points and carries 10000. A sum of 620000 would be 12 points, but pays 10 and carries
    // nothing.
    const int points = std::min(sum / POINT, MAX_POINTS_FOR_A_CHAIN);

    // Built before the player is changed, because it needs the old best and the old carried score.
    const CarSkillResume resume{
        .chain = chain,
        .isBestSkillScore = total > player->bestSkillScore,
        .previousBestSkillScore = player->bestSkillScore,
        .newBestSkillScore = std::max(player->bestSkillScore, total),
        .numMasteryPointsEarned = points,
        .previousNextMasterySkillScore = player->nextMasteryPointSkillScore,
        .newMasterySkillScore = points == MAX_POINTS_FOR_A_CHAIN ? 0 : sum % POINT,
    };
    player->bestSkillScore = resume.newBestSkillScore;
    player->totalSkillScoreEarned = SaturatingAdd(player->totalSkillScoreEarned, total);
    player->nextMasteryPointSkillScore = resume.newMasterySkillScore;
    player->Save();

    CurrencyManager::Add({CurrencyDataInventory::instance().masteryPointsCurrency, points},
                         "car_skill_chain_completed");
    onCarSkillChainResume(resume);
}

}  // namespace vantrel
