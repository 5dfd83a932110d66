#include "game/economy/rewards/UIStageXP.h"

#include "engine/ui/Label.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/world/pick_ups/StageXPReward.h"

namespace vantrel {

REGISTER_TYPE(UIStageXP);

void UIStageXP::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("messageText", messageText, Required);
    fields.Method("OnFadeOutAnimationFinished", this, &UIStageXP::OnFadeOutAnimationFinished);
}

void UIStageXP::OnEnable() {
    root->SetActive(false);
    Listen(StageXPReward::onRewarded, &UIStageXP::OnRewarded);
}

void UIStageXP::OnRewarded(StageXPReward& pickUp) {
    messageText->SetText(PlayerLevel::GetFormattedQuantityAndIcon(pickUp.xp, true, 120, true));
    root->SetActive(false);
    root->SetActive(true);
    onShow();
}

void UIStageXP::OnFadeOutAnimationFinished() {
    root->SetActive(false);
    onHide();
}

}  // namespace vantrel
