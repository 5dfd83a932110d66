/*
 * Queues the xp of each rewarded pick-up and shows the amounts one by one. OnFrame starts a notice
 * only while root is inactive and the shared panel is free. The end of the message switches on the
 * fade-out node, and the end of the fade hides root, which lets the next amount through.
 */
#include "game/economy/rewards/UIStageXP.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "game/common/panels/CanvasSharedPanel.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/world/pick_ups/StageXPReward.h"

namespace vantrel {

REGISTER_TYPE(UIStageXP);

void UIStageXP::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("messageText", messageText, Required);
    fields("canvasGroup", canvasGroup, Required);
    fields("fadeOutAnimation", fadeOutAnimation, Required);
    fields("sharedPanel", sharedPanel, Required);
    fields.Method("OnMessageTextFinished", this, &UIStageXP::OnMessageTextFinished);
    fields.Method("OnFadeOutAnimationFinished", this, &UIStageXP::OnFadeOutAnimationFinished);
}

void UIStageXP::OnEnable() {
    root->SetActive(false);
    Listen(StageXPReward::onRewarded, [this](StageXPReward& pickUp) { _queue.push_back(pickUp.xp); });
}

void UIStageXP::OnFrame() {
    if (_queue.empty() || root->IsActiveSelf() || sharedPanel->IsPanelBeingUsed()) return;
    const int xp = _queue.front();
    _queue.pop_front();
    // OnMessageTextFinished left this node active, so it is switched off here to be able to start
    // again.
    fadeOutAnimation->SetActive(false);
    canvasGroup->alpha = 1;
    messageText->SetText(PlayerLevel::GetFormattedQuantityAndIcon(xp, true, 120, false));
    root->SetActive(true);
    onShow();
}

void UIStageXP::OnFadeOutAnimationFinished() {
    root->SetActive(false);
    onHide();
}

}  // namespace vantrel
