/*
 * Pays experience for a stage pick-up and remembers for the session that it was paid. OnStart asks
 * the save whether the ident was paid before; Reward, called by a trigger component as it is
 * enabled, does the paying.
 */
#include "game/world/pick_ups/StageXPReward.h"

#include "game/economy/level/PlayerLevelManager.h"
#include "game/save/economy/SavePlayerLevel.h"

namespace vantrel {

REGISTER_TYPE(StageXPReward);
REGISTER_TYPE(StageXPRewardTrigger);
REGISTER_TYPE(PlayerContactSwitch);

void StageXPReward::Describe(Fields& fields) {
    fields("xp", xp);
    fields("ident", ident);
    StagePickUp::Describe(fields);
}

void StageXPReward::OnStart() {
    // An empty ident falls through to the lines below, so such a pick-up counts as paid and is
    // hidden.
    if (!ident.empty() && !SavePlayerLevel::Load(ReadOnly)->IsStageXPRewarded(ident)) return;
    _isRewarded = true;
    GetNode().SetActive(false);
}

void StageXPReward::Reward() {
    // The flag is set before anything is paid, so a second call, even from a listener of
    // onRewarded, returns here.
    if (std::exchange(_isRewarded, true)) return;
    PlayerLevelManager::instance->AddXP(xp, "stage_xp_reward", ident);
    Start(PlaySoundSoon());
    ShowParticles();
    onRewarded(*this);
}

Routine StageXPReward::PlaySoundSoon() {
    co_await Seconds(0.2f);
    PlaySound();
}

void PlayerContactSwitch::Describe(Fields& fields) {
    fields("before", before, Required);
    fields("after", after, Required);
}

void PlayerContactSwitch::OnTriggerEnter(Collider& other) {
    // This shares only the test for the player's car; the switch is no pick-up itself.
    if (!StagePickUp::IsOfPlayer(other)) return;
    before->SetActive(false);
    after->SetActive(true);
}

}  // namespace vantrel
