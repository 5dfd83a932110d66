/*
 * Queues coin payments and shows them in turn, merging those that arrive before the amount is
 * settled, which `_rewarded` marks. `OnFrame` hands a payment to `Show`, which opens the panel or
 * adds to the open amount. A fresh panel starts the timed video offer or, when none is possible,
 * the count at once. The offer leads to a count too, by running out or by a watched video. The
 * count is only a display, as the coins are in the stash before it starts.
 */
#include "game/economy/rewards/UICurrencyRewardPanel.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Format.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/app/shell/GamePause.h"
#include "game/app/sound/AudioManager.h"
#include "game/common/SaturatingAdd.h"
#include "game/common/panels/CanvasSharedPanel.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/rewards/Reward.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/services/ads/AdManager.h"
#include "game/world/pick_ups/StageCurrencyReward.h"
#include "game/world/side_missions/SideMission.h"

namespace vantrel {

REGISTER_TYPE(UICurrencyRewardPanel);

void UICurrencyRewardPanel::Describe(Fields& fields) {
    using Self = UICurrencyRewardPanel;
    fields("root", root, Required);
    fields("button", button);
    fields("loading", loading);
    fields("stashRoot", stashRoot, Required);
    fields("messageText", messageText, Required);
    fields("stashText", stashText, Required);
    fields("addText", addText, Required);
    fields("timeSlider", timeSlider);
    fields("canvasGroup", canvasGroup, Required);
    fields("coinLoopAudioSource", coinLoopAudioSource, Required);
    fields("clockAudioClip", clockAudioClip);
    fields("fadeOutAnimation", fadeOutAnimation, Required);
    fields("sharedPanel", sharedPanel, Required);
    fields("sliderDuration", sliderDuration);
    fields.Method("OnMessageTextFinished", this, &Self::OnMessageTextFinished);
    fields.Method("OnFadeOutAnimationFinished", this, &Self::OnFadeOutAnimationFinished);
    fields.Method("OnButtonPressed", this, &Self::OnButtonPressed);
}

void UICurrencyRewardPanel::OnEnable() {
    root->SetActive(false);
    // Queued rather than shown at once, as the shared panel may be in use by something else.
    Listen(StageCurrencyReward::onRewarded, [this](StageCurrencyReward& coin) { _queue.push_back(coin.reward); });
    Listen(SideMission::onRewarded, [this](SideMission&, const Reward& reward, const SideMissionScore&) {
        // Only the soft coins of a side mission are announced here.
        _queue.push_back(reward.GetSoftCurrencyValue());
    });
    Listen(AdManager::onVideoRewardClosed, &UICurrencyRewardPanel::OnVideoClosed);
    Listen(GamePause::onPauseEnabled, [this] { coinLoopAudioSource->Stop(); });
}

void UICurrencyRewardPanel::OnFrame() {
    // A panel that is already open skips the shared check, so that further payments can join it.
    if (_queue.empty() || (!root->IsActiveSelf() && sharedPanel->IsPanelBeingUsed())) return;
    const CurrencyValue value = _queue.front();
    // Removed before `Show`, because `ShowFresh` subtracts both the value and whatever is left in
    // the queue, and would otherwise count it twice.
    _queue.pop_front();
    Show(value, true);
}

bool UICurrencyRewardPanel::IsOfferPossible() const {
    return button && AdManager::instance && AdManager::instance->IsInitialized();
}

void UICurrencyRewardPanel::Show(const CurrencyValue& value, bool allowOffer) {
    if (!root->IsActiveSelf()) return ShowFresh(value, allowOffer);
    // The old amount is settled and its count may be running, so this payment starts a new display
    // instead of joining it.
    if (_rewarded) {
        root->SetActive(false);
        return ShowFresh(value, allowOffer);
    }
    // `_initialStash` needs no change: amounts queued when the panel opened were subtracted then,
    // and later ones were not yet in the stash.
    _accumReward.quantity = SaturatingAdd(_accumReward.quantity, value.quantity);
    if (button) button->baseValue = _accumReward;
    addText->SetText("+" + Format::Number(_accumReward.quantity, "N0"));
    messageText->SetText(value.data()->GetFormattedQuantityAndIcon(value.quantity, true, 100, false));
    ReplayMessage();
    // Gives the player the full time again after an addition. Once the button has been pressed the
    // offer is stopped, and a payment that comes during the video must not start a new deadline.
    if (_offer.IsRunning()) StartOffer();
}

void UICurrencyRewardPanel::ShowFresh(const CurrencyValue& value, bool allowOffer) {
    // A count still under way belongs to the amount before, and would write over this one.
    _count.Stop();
    _offer.Stop();
    coinLoopAudioSource->Stop();

    _accumReward = value;
    _rewarded = false;
    // The stash already holds this amount and every one still queued behind it.
    int before = CurrencyManager::GetStashWithCurrencyIdent(value.data()->ident) - value.quantity;
    for (const CurrencyValue& queued : _queue) {
        if (queued.data()->ident == value.data()->ident) before = SaturatingAdd(before, -queued.quantity);
    }
    _initialStash = CurrencyValue(value.data(), before);

    fadeOutAnimation->SetActive(false);
    if (button) button->GetNode().SetActive(false);
    if (loading) loading->SetActive(false);
    stashRoot->SetActive(false);
    canvasGroup->alpha = 1;
    stashText->SetText(_initialStash.data()->GetFormattedQuantityAndIconFlat(_initialStash.quantity, true, 100, false));
    addText->SetText("+" + Format::Number(_accumReward.quantity, "N0"));
    if (button) button->baseValue = _accumReward;
    messageText->SetText(value.data()->GetFormattedQuantityAndIcon(value.quantity, true, 100, false));
    root->SetActive(true);
    if (allowOffer && IsOfferPossible()) {
        StartOffer();
    } else {
        _rewarded = true;
        StartCount(1);
    }
    onShow();
}

void UICurrencyRewardPanel::ReplayMessage() {
    messageText->GetNode().SetActive(false);
    messageText->GetNode().SetActive(true);
}

void UICurrencyRewardPanel::StartOffer() {
    _offer.Stop();
    _offer = Start(Offer());
}

void UICurrencyRewardPanel::StartCount(float duration) {
    _count.Stop();
    _count = Start(CountIntoStash(duration));
}

Routine UICurrencyRewardPanel::Offer() {
    if (timeSlider) timeSlider->fillAmount = 0;
    // With the default slider time of 6 the offer lasts about 7 seconds, this wait included.
    co_await Seconds(1);
    float tick = 0;
    for (float elapsed = 0;;) {
        // `tick` starts at zero, so the clock sounds on the first frame and then about once a
        // second.
        tick -= Time::Delta();
        if (tick <= 0) {
            tick = 1;
            if (clockAudioClip) AudioManager::instance->oneShotSourceUI->PlayOnce(clockAudioClip);
        }
        elapsed += Time::Delta();
        if (timeSlider) timeSlider->fillAmount = Saturate(elapsed / sliderDuration);
        if (elapsed >= sliderDuration) break;
        co_await NextFrame();
    }
    if (button) button->GetNode().SetActive(false);
    if (!_rewarded) {
        _rewarded = true;
        StartCount(1);
    }
}

void UICurrencyRewardPanel::OnMessageTextFinished() {
    const auto isShown = [](const Ref<Node>& node) { return node && node->IsActiveSelf(); };
    // `IsOfferPossible` comes first because it also checks `button`, which is dereferenced next.
    // The other tests keep the offer from starting over a settled amount, a visible button, a
    // loading video or a running count.
    if (!IsOfferPossible() || _rewarded || isShown(button->GetNode()) || isShown(loading) || isShown(stashRoot)) return;
    button->GetNode().SetActive(true);
    StartOffer();
}

void UICurrencyRewardPanel::OnButtonPressed() {
    if (!IsOfferPossible()) return;
    // Otherwise the time could run out during the video and start the plain count.
    _offer.Stop();
    button->GetNode().SetActive(false);
    if (loading) loading->SetActive(true);
    AdManager::instance->RequestAndPlayVideoReward(std::string(REWARD_IDENT), 10, true);
}

void UICurrencyRewardPanel::OnVideoClosed(const std::string& ident, bool rewarded) {
    if (loading) loading->SetActive(false);
    if (ident != REWARD_IDENT) return;
    if (!rewarded) {
        if (button) button->GetNode().SetActive(true);
        StartOffer();
        return;
    }
    // Only the extra part is paid, as the base is in the stash already: 100 coins at factor 5 add
    // 400, and the count then shows 500.
    const CurrencyValue bonus = button->GetBonusValue();
    CurrencyManager::Add(bonus, "currency_reward_bonus");
    _accumReward.quantity = SaturatingAdd(_accumReward.quantity, bonus.quantity);
    _rewarded = true;
    StartCount(2);
}

Routine UICurrencyRewardPanel::CountIntoStash(float duration) {
    const CurrencyData& coins = *CurrencyDataInventory::instance().softCoinsCurrency;
    stashRoot->SetActive(true);
    stashText->SetText(coins.GetFormattedQuantityAndIconFlat(_initialStash.quantity, true, 100, false));
    addText->SetText("+" + Format::Number(_accumReward.quantity, "N0"));
    co_await Seconds(1);
    coinLoopAudioSource->Play();
    for (float elapsed = 0;;) {
        co_await NextFrame();
        // Capped at the duration, so the last step has a share of exactly 1 and ends on the full
        // total with nothing left to add.
        elapsed = std::min(elapsed + Time::Delta(), duration);
        const double share = Saturate(elapsed / duration);
        // From 850 with 150 to add, the halfway frame shows 925 and +75.
        const auto shown = static_cast<int>(std::nearbyint(_initialStash.quantity + _accumReward.quantity * share));
        const auto left = static_cast<int>(std::nearbyint(_accumReward.quantity * (1 - share)));
        stashText->SetText(coins.GetFormattedQuantityAndIconFlat(shown, true, 100, false));
        addText->SetText("+" + Format::Number(left, "N0"));
        if (elapsed >= duration) break;
    }
    coinLoopAudioSource->Stop();
    co_await Seconds(2);
    fadeOutAnimation->SetActive(true);
}

// Hiding the root makes `OnFrame` check the shared panel again before the next payment opens it.
void UICurrencyRewardPanel::OnFadeOutAnimationFinished() {
    root->SetActive(false);
    onHide();
}

}  // namespace vantrel
