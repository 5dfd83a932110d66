/*
 * Shows the player's level, an experience bar and a belt of level prizes, and replays the gain of
 * pending experience. ShowPanel draws the state before the gain, then ConsumeXP has
 * PlayerLevelManager grant everything at once and animates the result from the returned start
 * point. The replay, the belt's scroll and each level-up effect run as separate routines, timed to
 * fit one another. Child number n of the belt stands for row n of the level table, which the tile
 * lookups rely on. The manager must exist before the panel is enabled.
 */
#include "game/economy/level/UIPlayerLevelPanel.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/common/TransformParams.h"
#include "game/economy/level/PlayerLevelIcon.h"
#include "game/garage/widgets/UICarIcon.h"

namespace vantrel {
namespace {

constexpr float SCROLL_SECONDS = 0.5f;

float EaseInOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

/// Starts its clip again when it is already on.
void Replay(const Ref<Node>& animation) {
    // A missing animation is simply skipped.
    if (!animation) return;
    animation->SetActive(false);
    animation->SetActive(true);
}

}  // namespace

REGISTER_TYPE(UIPlayerLevelPrizeItem);
REGISTER_TYPE(UIPlayerLevelPanel);
REGISTER_TYPE(UIPlayerLevelButton);

void UIPlayerLevelPrizeItem::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("levelText", levelText, Required);
    fields("softCoinRoot", softCoinRoot, Required);
    fields("softCoinText", softCoinText, Required);
    fields("hardCoinRoot", hardCoinRoot, Required);
    fields("hardCoinText", hardCoinText, Required);
    fields("carRoot", carRoot, Required);
    fields("carIcon", carIcon, Required);
    fields("wheelRoot", wheelRoot, Required);
    fields("wheelIcon", wheelIcon, Required);
    fields("rewardedAnimation", rewardedAnimation, Required);
    fields("localizedStringLevel", localizedStringLevel);
}

void UIPlayerLevelPrizeItem::LoadLevel(const PlayerLevel& shown) {
    // Keeps a pointer to the table row for later language changes, so the row must outlive the
    // tile's use of it.
    level = &shown;
    const RewardPrize& prize = shown.reward;
    // All the prize roots go off first, so a tile that is loaded again does not keep its former
    // prize on show.
    for (const Ref<Node>& prizeRoot : {softCoinRoot, hardCoinRoot, carRoot, wheelRoot}) prizeRoot->SetActive(false);
    switch (prize.rewardType) {
        case RewardPrize::RewardType::Wheel:
            wheelRoot->SetActive(true);
            wheelIcon->LoadAlloyWheel(prize.wheelIdent);
            break;
        case RewardPrize::RewardType::Car:
            carRoot->SetActive(true);
            carIcon->Load(prize.carIdent);
            break;
        case RewardPrize::RewardType::Currency: {
            (prize.IsHardCoinsReward() ? hardCoinRoot : softCoinRoot)->SetActive(true);
            break;
        }
    }
    RefreshText();
}

void UIPlayerLevelPrizeItem::OnEnable() {
    Listen(Languages::onChanged, &UIPlayerLevelPrizeItem::RefreshText);
}

void UIPlayerLevelPrizeItem::RefreshText() {
    // The language can change on a tile that has been given no level.
    if (!level) return;
    levelText->SetText(localizedStringLevel.Get() + " " + std::to_string(level->levelNumber));
    const std::string amount = Format::Number(level->reward.currencyValue.quantity, "N0");
    (level->reward.IsHardCoinsReward() ? hardCoinText : softCoinText)->SetText(amount);
}

// With complete set, the clip jumps to its end, so a prize won earlier appears as won without
// playing. Otherwise it plays from activation.
void UIPlayerLevelPrizeItem::PlayRewardedAnimation(bool complete) {
    rewardedAnimation->SetActive(true);
    if (!complete) return;
    if (const Ref<ClipPlayer> clip = rewardedAnimation->Get<ClipPlayer>()) clip->JumpToEnd();
}

void UIPlayerLevelPanel::Describe(Fields& fields) {
    using Self = UIPlayerLevelPanel;
    fields("root", root, Required);
    fields("playerLevelIcon", playerLevelIcon, Required);
    fields("conveyorBeltScroll", conveyorBeltScroll, Required);
    fields("closeButton", closeButton, Required);
    // Optional, so each use tests it first.
    fields("speedUpButton", speedUpButton);
    fields("xpSlider", xpSlider, Required);
    fields("xpAddRoot", xpAddRoot, Required);
    fields("xpAddText", xpAddText, Required);
    fields("xpTotalText", xpTotalText, Required);
    fields("xpProgressCompleteAnimation", xpProgressCompleteAnimation, Required);
    fields("levelUpAnimation", levelUpAnimation, Required);
    fields("xpProgressAudioSource", xpProgressAudioSource, Required);
    fields("xpProgressCompletedAudioSource", xpProgressCompletedAudioSource, Required);
    fields("xpProgressStopAudioSource", xpProgressStopAudioSource, Required);
    fields("xpLevelUpAudioSource", xpLevelUpAudioSource, Required);
    fields("prizeItemPrefab", prizeItemPrefab, Required);
    fields.Method("OnCloseButtonPressed", this, &Self::OnCloseButtonPressed);
    fields.Method("OnSpeedUpAnimationButtonPressed", this, &Self::OnSpeedUpAnimationButtonPressed);
}

void UIPlayerLevelPanel::OnEnable() {
    Listen(onRequestShowPanel, [this] { ShowPanel(true); });
    Listen(UIPlayerLevelButton::onPlayerLevelButtonPressed, [this] { ShowPanel(true); });
    _isConsumingXP = false;
    UpdateXP();
}

void UIPlayerLevelPanel::OnDisable() {
    // A replay that was cut short must not leave the game running at double speed.
    Time::SetScale(1);
}

void UIPlayerLevelPanel::OnSpeedUpAnimationButtonPressed() {
    // Only a running replay can be sped up; its end, closing the panel and disabling it all bring
    // the scale back to 1.
    if (_isConsumingXP) Time::SetScale(2);
}

void UIPlayerLevelPanel::UpdateXP() {
    const PlayerLevelManager& levels = *PlayerLevelManager::instance;
    // Cleared here because DrawBar leaves this text alone when it gets no remaining amount.
    xpAddText->SetText("");
    if (levels.IsLastLevelReached()) {
        xpSlider->fillAmount = 1;
        xpTotalText->SetText("MAX");
        return;
    }
    // The next level exists, since the last level returned above.
    DrawBar(levels.GetCurrentXP(), levels.GetNextLevel()->xpRequired, std::nullopt);
}

void UIPlayerLevelPanel::DrawBar(int current, int required, std::optional<int> remaining) {
    // A requirement of 0 would divide by zero, so the bar is drawn empty. With 30 of 150 it is
    // filled to 0.2.
    xpSlider->fillAmount = required > 0 ? Saturate(static_cast<float>(current) / static_cast<float>(required)) : 0.f;
    if (remaining) xpAddText->SetText("+" + std::to_string(*remaining));
    xpTotalText->SetText(std::to_string(current) + " / " + std::to_string(required));
}

void UIPlayerLevelPanel::ShowPanel(bool show) {
    // Two events can ask for the panel. A second request while it is open must not start another
    // replay.
    if (show == root->IsActiveSelf()) return;
    root->SetActive(show);
    // Must come before ConsumeXP, so that levels about to be reached are not yet marked as
    // rewarded.
    if (!_isConveyorFilled) FillConveyor();
    if (!show) {
        // Closing in the middle of the replay loses nothing: the levels and their prizes were granted before it began.
        _replay.Stop();
        _scroll.Stop();
        _isConsumingXP = false;
        Time::SetScale(1);
        StopFillSound();
        onDisabled();
        return;
    }
    const bool canConsume = PlayerLevelManager::instance->CanConsumePendingXP();
    _lastXPConsumed.reset();
    closeButton->SetActive(false);
    if (speedUpButton) speedUpButton->SetActive(canConsume);
    xpAddRoot->SetActive(false);
    xpSlider->GetNode().SetActive(true);
    UpdateXP();
    playerLevelIcon->SetShowCurrentLevel(true);
    // The level is read before the replay starts, because ConsumeXP moves the saved level straight
    // away. The belt thus begins at the first prize not yet reached.
    _scroll = Start(CenterConveyor(PlayerLevelManager::instance->GetCurrentLevelIndex() + 1));
    if (canConsume) _replay = Start(ConsumeXP());
    onEnabled(canConsume);
}

void UIPlayerLevelPanel::FillConveyor() {
    _isConveyorFilled = true;
    Node& content = conveyorBeltScroll->content->GetNode();
    DestroyChildren(content);
    const PlayerLevelManager& levels = *PlayerLevelManager::instance;
    const std::vector<PlayerLevel>& table = levels.data->levels;
    const int currentIndex = levels.GetCurrentLevelIndex();
    for (int index = 0; index < static_cast<int>(table.size()); ++index) {
        UIPlayerLevelPrizeItem& tile = *Instantiate(prizeItemPrefab, content).Get<UIPlayerLevelPrizeItem>();
        // The first level is never reached by gaining experience, so its tile shows no prize, but
        // it keeps child numbers equal to level indexes.
        if (index == 0) {
            tile.SetEmpty();
        } else {
            tile.LoadLevel(table[index]);
        }
        // The belt is filled only once; tiles of levels gained later are marked by LevelUp.
        if (index <= currentIndex) tile.PlayRewardedAnimation(true);
    }
}

Ref<UIPlayerLevelPrizeItem> UIPlayerLevelPanel::Tile(int index) const {
    const Node& content = conveyorBeltScroll->content->GetNode();
    if (index < 0 || index >= content.ChildCount()) return nullptr;
    return content.Child(index).Get<UIPlayerLevelPrizeItem>();
}

Routine UIPlayerLevelPanel::CenterConveyor(int index) {
    // The tiles may have just been created, so the layout is rebuilt between two frames before a
    // position is read from it.
    co_await NextFrame();
    conveyorBeltScroll->content->RebuildLayout();
    co_await NextFrame();
    const int count = conveyorBeltScroll->content->GetNode().ChildCount();
    if (count == 0) co_return;
    // At the last level the caller asks for one tile past the end: with 20 tiles, index 20 becomes
    // 19.
    const Ref<Widget> tile = Tile(Clamp(index, 0, count - 1))->Get<Widget>();
    conveyorBeltScroll->SetScrollX(conveyorBeltScroll->CentringScroll(*tile).x);
}

Routine UIPlayerLevelPanel::ScrollConveyor(int toIndex) {
    const float start = conveyorBeltScroll->Scroll().x;
    const Ref<UIPlayerLevelPrizeItem> tile = Tile(toIndex);
    // After the last level there is no tile to go to, so the target equals the start and the belt
    // stays put.
    const float target = tile ? conveyorBeltScroll->CentringScroll(*tile->Get<Widget>()).x : start;
    for (float elapsed = 0; elapsed < SCROLL_SECONDS;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float eased = EaseInOutQuad(Saturate(elapsed / SCROLL_SECONDS));
        // The last step sets the target itself, so a long frame neither overshoots nor stops
        // short.
        conveyorBeltScroll->SetScrollX(elapsed < SCROLL_SECONDS ? start + (target - start) * eased : target);
    }
}

void UIPlayerLevelPanel::StopFillSound() {
    if (xpProgressAudioSource->IsPlaying()) xpProgressAudioSource->Stop();
}

Routine UIPlayerLevelPanel::ConsumeXP() {
    PlayerLevelManager& levels = *PlayerLevelManager::instance;
    // Everything is granted and saved here, before the first wait. What follows only shows it.
    const PlayerLevelManager::XPConsumed consumed = levels.ConsumePendingXP();
    _lastXPConsumed = consumed;
    xpAddRoot->SetActive(true);
    // The saved level has already moved, so the icon is switched to a fixed number, the old level.
    // The icon's own animation then counts it up with each level gained.
    playerLevelIcon->SetLevelToShow(consumed.fromLevelIndex + 1);
    playerLevelIcon->SetShowCurrentLevel(false);

    // Experience from the given level to the next, or 0 at the last. Negative amounts count as
    // none, as they do in the manager.
    const auto requiredAfter = [&](int index) {
        const PlayerLevel* next = levels.GetLevelWithIndex(index + 1);
        return next ? std::max(next->xpRequired, 0) : 0;
    };
    int index = consumed.fromLevelIndex;
    int current = consumed.fromXP;
    int required = requiredAfter(index);
    int remaining = consumed.xpConsumed;
    bool isLastLevelReached = false;
    bool isFirstDraw = true;

    // Each pass handles a full bar, if there is one, then fills the bar once. From 30 of 100 with
    // 200 to give, it fills 70, levels up, then fills 130 of 150 and stops with nothing remaining.
    for (;;) {
        DrawBar(current, required, remaining);
        if (std::exchange(isFirstDraw, false)) co_await Seconds(2);
        // Set after the opening pause, so a press of the speed-up button during that pause does
        // nothing.
        _isConsumingXP = true;

        if (current >= required) {
            StopFillSound();
            xpProgressCompletedAudioSource->Play();
            Replay(xpProgressCompleteAnimation);
            ++index;
            // With no level after this one the replay ends, even if experience is left over; the
            // manager keeps that as pending.
            isLastLevelReached = !levels.GetLevelWithIndex(index + 1);
            current = 0;
            required = requiredAfter(index);
            // Runs alongside this routine. Its steps and the scroll it starts take about 2
            // seconds, and the waits here add up to 3, so it is done before the next level-up.
            Start(LevelUp(index));
            co_await Seconds(1);
            xpSlider->fillAmount = 0;
            xpTotalText->SetText("0 / " + std::to_string(required));
            if (isLastLevelReached) {
                xpSlider->GetNode().SetActive(false);
                xpAddRoot->SetActive(false);
            }
            co_await Seconds(2);
        }

        if (remaining <= 0 || isLastLevelReached) break;

        // Stops at the level's edge or when the experience runs out. Here current is below
        // required, so required is above 0 and the division is sound.
        const int chunk = std::min(required - current, remaining);
        // A whole bar takes 2 seconds and a part its share, but at least half a second: 70 of 100
        // takes 1.4 seconds.
        const float duration = Clamp(2.f * static_cast<float>(chunk) / static_cast<float>(required), 0.5f, 2.f);
        if (!xpProgressAudioSource->IsPlaying()) xpProgressAudioSource->Play();
        const int start = current;
        for (float elapsed = 0;;) {
            co_await NextFrame();
            elapsed += Time::Delta();
            // Rounded up, so the count moves from the first step, and capped at the chunk. A
            // quarter of the way through 70 from 30, 17.5 becomes 18 and 48 is shown.
            const int shown =
                start + std::min(chunk, static_cast<int>(std::ceil(Saturate(elapsed / duration) * chunk)));
            if (shown > current) {
                // Only the difference moves across, so current and remaining keep the same sum
                // while the bar fills.
                remaining -= shown - current;
                current = shown;
            }
            DrawBar(current, required, remaining);
            if (current == required || elapsed >= duration) break;
        }
    }

    xpAddRoot->SetActive(false);
    // Back to the saved level, whatever number the icon's animation has reached.
    playerLevelIcon->SetShowCurrentLevel(true);
    StopFillSound();
    xpProgressStopAudioSource->Play();
    co_await Seconds(0.5f);
    if (speedUpButton) speedUpButton->SetActive(false);
    closeButton->SetActive(true);
    _isConsumingXP = false;
    Time::SetScale(1);
}

Routine UIPlayerLevelPanel::LevelUp(int levelIndex) {
    Replay(levelUpAnimation);
    co_await Seconds(0.5f);
    playerLevelIcon->PlayLevelUpAnimation();
    xpLevelUpAudioSource->Play();
    co_await Seconds(0.5f);
    // Marks the prize of the level just reached, this time with the animation played through.
    if (const Ref<UIPlayerLevelPrizeItem> tile = Tile(levelIndex)) tile->PlayRewardedAnimation(false);
    co_await Seconds(0.5f);
    // An earlier centring or scroll still running would set the same position, so it is stopped
    // first. The belt then moves on to the next prize.
    _scroll.Stop();
    _scroll = Start(ScrollConveyor(levelIndex + 1));
}

void UIPlayerLevelButton::Describe(Fields& fields) {
    fields.Method("OnButtonPressed", this, &UIPlayerLevelButton::OnButtonPressed);
}

}  // namespace vantrel
