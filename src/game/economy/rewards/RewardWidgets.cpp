/*
 * Draws three widgets for prices and rewards: a buy button that sounds whether its price is
 * affordable, a bonus display that multiplies a base value, and a row for one tier of a reward
 * table. None of them moves any currency; they read the stash or the values handed to them and
 * update labels, nodes and sounds.
 */
#include "game/economy/rewards/RewardWidgets.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/app/sound/AudioManager.h"
#include "game/common/widgets/UIStar.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/economy/rewards/Reward.h"

namespace vantrel {

REGISTER_TYPE(UIBuyButton);
REGISTER_TYPE(UIVideoRewardBonus);
REGISTER_TYPE(UIRewardRow);

void UIBuyButton::Describe(Fields& fields) {
    fields("value", _value);
    fields("text", text, Required);
    fields("audioClipPurchaseSuccess", audioClipPurchaseSuccess);
    fields("audioClipPurchaseFail", audioClipPurchaseFail);
}

void UIBuyButton::SetPrice(std::optional<CurrencyValue> value) {
    _value = std::move(value);
    text->SetText(_value ? _value->GetFormattedQuantityAndIcon(true, false) : "");
}

void UIBuyButton::OnEnable() {
    // The description can fill `_value` without touching the label, so the text is written here.
    SetPrice(_value);
    if (const Ref<Button> button = Get<Button>()) Listen(button->onClicked, &UIBuyButton::OnClicked);
}

void UIBuyButton::OnClicked() {
    // No price counts as affordable, and so does a stash that equals the price exactly.
    const bool isAffordable =
        !_value || CurrencyManager::GetStashWithCurrencyIdent(_value->data()->ident) >= _value->quantity;
    AudioManager::instance->oneShotSourceUI->PlayOnce(isAffordable ? audioClipPurchaseSuccess : audioClipPurchaseFail);
}

void UIVideoRewardBonus::Describe(Fields& fields) {
    fields("multiplierText", multiplierText);
    fields("totalQuantityText", totalQuantityText);
    fields("baseValue", baseValue);
}

// Smaller rewards get a larger factor, with both limits inclusive: 1000 becomes 5000, 1001 becomes
// 3003 and 2001 becomes 4002. The total can therefore drop as the base rises.
int UIVideoRewardBonus::GetMultiplier() const {
    return baseValue.quantity <= 1000 ? 5 : baseValue.quantity <= 2000 ? 3 : 2;
}

// Multiplies in 64 bits and clamps before the cast, as a large base would overflow an int:
// 1500000000 doubled is held at 2147483647.
CurrencyValue UIVideoRewardBonus::Times(int factor) const {
    return {baseValue.data(), static_cast<int>(Clamp(int64_t{baseValue.quantity} * factor, INT32_MIN, INT32_MAX))};
}

// Redrawn each frame, so an owner changes the display just by assigning `baseValue`.
void UIVideoRewardBonus::OnFrame() {
    if (multiplierText) multiplierText->SetText(fmt::format("<size=70%>x</size>{}", GetMultiplier()));
    if (totalQuantityText) totalQuantityText->SetText(GetTotalValue().GetFormattedQuantityAndIcon(true, false));
}

void UIRewardRow::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup, Required);
    fields("positionText", positionText, Required);
    fields("currencyText", currencyText, Required);
    fields("xpText", xpText, Required);
    fields("starArray", starArray, Required);
    fields("currencyRoot", currencyRoot, Required);
    fields("xpRoot", xpRoot, Required);
    fields("claimedRoot", claimedRoot, Required);
    fields("blinkEffect", blinkEffect, Required);
}

void UIRewardRow::SetReward(const std::string& positionString, int stars, const Reward& reward, bool claimed) {
    // One label serves both kinds of coins, and hard ones win: a reward of 5 hard and 200 soft
    // coins shows only the 5.
    const CurrencyValue coins = reward.hardCurrency > 0 ? reward.GetHardCurrencyValue() : reward.GetSoftCurrencyValue();
    positionText->SetText(positionString);
    currencyText->SetText(coins.GetFormattedQuantityAndIcon(false, true));
    xpText->SetText(PlayerLevel::GetFormattedQuantityAndIcon(reward.xp, true, 120, true));

    canvasGroup->alpha = claimed ? 0.4f : 1;
    currencyRoot->SetActive(!claimed);
    xpRoot->SetActive(!claimed);
    claimedRoot->SetActive(claimed);
    starArray->SetStar(stars, 3, false);
}

}  // namespace vantrel
