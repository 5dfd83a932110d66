/*
 * Plays a coin animation at the place that paid out. A reward request is split into currency
 * requests, raised again on the static event that this component itself listens to, so both kinds
 * of request end in the one handler that picks the object by currency.
 */
#include "game/economy/currency/UIStashButton.h"

#include "game/economy/rewards/Reward.h"

namespace vantrel {

REGISTER_TYPE(UIStashButton);

void UIStashButton::Describe(Fields& fields) {
    fields("softCoinsAnimationObject", softCoinsAnimationObject, Required);
    fields("hardCoinsAnimationObject", hardCoinsAnimationObject, Required);
    fields("masteryPointsAnimationObject", masteryPointsAnimationObject, Required);
    fields.Method("OnButtonPressed", this, &UIStashButton::OnButtonPressed);
}

void UIStashButton::OnEnable() {
    Listen(onAddCurrencyAnimationRequested, &UIStashButton::OnAddCurrencyAnimationRequested);
    Listen(onAddRewardAnimationRequested, &UIStashButton::OnAddRewardAnimationRequested);
}

void UIStashButton::OnDisable() {
    for (const Ref<Node>& animation :
         {softCoinsAnimationObject, hardCoinsAnimationObject, masteryPointsAnimationObject}) {
        animation->SetActive(false);
    }
}

void UIStashButton::OnAddCurrencyAnimationRequested(Vec3 position, const CurrencyValue& value) {
    const Ref<Node> animation = value.IsSoftCoinCurrency()       ? softCoinsAnimationObject
                                : value.IsHardCoinCurrency()     ? hardCoinsAnimationObject
                                : value.IsMasteryPointCurrency() ? masteryPointsAnimationObject
                                                                 : nullptr;
    // An amount of zero or a currency with no animation of its own shows nothing.
    if (value.IsZero() || !animation) return;
    // Switched off before it is moved and switched on again, since only an activation starts the
    // animation; a second payout would otherwise not restart one that is still active.
    animation->SetActive(false);
    animation->SetPosition(position);
    animation->SetActive(true);
}

void UIStashButton::OnAddRewardAnimationRequested(Vec3 position, const Reward& reward) {
    // A reward of 50 soft and 0 hard coins raises one request, and one with both raises two at the
    // same position.
    if (reward.softCurrency > 0) onAddCurrencyAnimationRequested(position, reward.GetSoftCurrencyValue());
    if (reward.hardCurrency > 0) onAddCurrencyAnimationRequested(position, reward.GetHardCurrencyValue());
}

}  // namespace vantrel
