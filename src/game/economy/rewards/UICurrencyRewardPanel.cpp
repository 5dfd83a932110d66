#include "game/economy/rewards/UICurrencyRewardPanel.h"

#include "engine/ui/Label.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/world/pick_ups/StageCurrencyReward.h"
#include "game/world/side_missions/SideMission.h"

namespace vantrel {

REGISTER_TYPE(UICurrencyRewardPanel);

void UICurrencyRewardPanel::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("messageText", messageText, Required);
    fields("stashText", stashText, Required);
    fields.Method("OnFadeOutAnimationFinished", this, &UICurrencyRewardPanel::OnFadeOutAnimationFinished);
}

void UICurrencyRewardPanel::OnEnable() {
    root->SetActive(false);
    Listen(StageCurrencyReward::onRewarded, [this](StageCurrencyReward& coin) { Show(coin.reward); });
    Listen(SideMission::onRewarded, [this](SideMission&, const Reward& reward, const SideMissionScore&) {
        Show(reward.GetSoftCurrencyValue());
    });
}

void UICurrencyRewardPanel::Show(const CurrencyValue& value) {
    const bool wasShown = root->IsActiveSelf();
    const int before = wasShown && _accumReward.ident == value.ident ? _accumReward.quantity : 0;
    _accumReward = value;
    _accumReward.quantity += before;

    messageText->SetText(_accumReward.GetFormattedQuantityAndIcon(true, true));
    const int stash = CurrencyManager::GetStashWithCurrencyIdent(value.ident);
    stashText->SetText(value.data()->GetFormattedQuantityAndIconFlat(stash, true, 100, false));
    root->SetActive(false);
    root->SetActive(true);
    if (!wasShown) onShow();
}

void UICurrencyRewardPanel::OnFadeOutAnimationFinished() {
    root->SetActive(false);
    onHide();
}

}  // namespace vantrel
