/*
 * Fills in and animates the results of a mission. The figures are set at the start from the
 * player's result and the saved best time. The summary then runs as one timed routine: stars,
 * statistics, reward, the stash counting up and at last the buttons. It begins with the finish
 * camera's event or a direct call. A rewarded video pays a bonus and runs the stash count again,
 * and two flags keep the summary and the bonus to one run each.
 */
#include "game/missions/finish/UIFinishRaceScreenProjector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "game/common/TimeFormat.h"
#include "game/common/widgets/UIStar.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/finish/FinishRaceCamera.h"
#include "game/save/missions/SaveMission.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace vantrel {
namespace {

// Sent with the request and compared when a video closes, so both places must use the same text.
constexpr const char* VIDEO_IDENT = "FinishRace";
constexpr float VIDEO_WAIT = 10, COUNT_DURATION = 1;

}  // namespace

REGISTER_TYPE(UIFinishRaceScreenProjector);

void UIFinishRaceScreenProjector::Describe(Fields& fields) {
    fields("resultRoot", resultRoot, Required);
    fields("firstPlaceRoot", firstPlaceRoot, Required);
    fields("finishTextRacePosition", finishTextRacePosition, Required);
    fields("finishLocaleRacePosition", finishLocaleRacePosition, Required);
    fields("resumeRoot", resumeRoot, Required);
    fields("resumePerfect", resumePerfect, Required);
    fields("resumeStarArray", resumeStarArray, Required);
    fields("rewardRoot", rewardRoot, Required);
    fields("rewardXPText", rewardXPText, Required);
    fields("rewardCurrencyText", rewardCurrencyText, Required);
    fields("stashText", stashText, Required);
    fields("coinLoopAudioSource", coinLoopAudioSource, Required);
    fields("statsRoot", statsRoot, Required);
    fields("statsPositionRoot", statsPositionRoot, Required);
    fields("statsTimeRoot", statsTimeRoot, Required);
    fields("statsTimePersonalBestRoot", statsTimePersonalBestRoot, Required);
    fields("statsScoreRoot", statsScoreRoot, Required);
    fields("statsPositionText", statsPositionText, Required);
    fields("statsTimeText", statsTimeText, Required);
    fields("statsPersonalBestText", statsPersonalBestText, Required);
    fields("statsScore", statsScore, Required);
    fields("statsPersonalBestCanvasGroup", statsPersonalBestCanvasGroup, Required);
    fields("loadingRoot", loadingRoot, Required);
    fields("buttonsRoot", buttonsRoot, Required);
    fields("videoRewardButton", videoRewardButton, Required);
    fields("continueButtonAnimation", continueButtonAnimation, Required);
    fields("restartButtonAnimation", restartButtonAnimation, Required);
    fields.Method("OnIntroCarFinished", this, &UIFinishRaceScreenProjector::OnIntroCarFinished);
    fields.Method("OnVideoRewardButtonPressed", this, &UIFinishRaceScreenProjector::OnVideoRewardButtonPressed);
    fields.Method("OnContinueButtonPressed", this, &UIFinishRaceScreenProjector::OnContinueButtonPressed);
    fields.Method("OnRestartButtonPressed", this, &UIFinishRaceScreenProjector::OnRestartButtonPressed);
}

void UIFinishRaceScreenProjector::OnEnable() {
    Listen(FinishRaceCamera::onAnimationFinished, &UIFinishRaceScreenProjector::ShowResume);
    Listen(AdManager::onVideoRewardClosed, &UIFinishRaceScreenProjector::OnVideoRewardClosed);
    // Raised last, so this component is already listening when others hear of it.
    onEnabled();
}

void UIFinishRaceScreenProjector::OnStart() {
    // Comes before the early return, so the buttons are hidden without a result too. `ShowButtons`
    // brings them back at the end of the summary.
    buttonsRoot->SetActive(false);
    const std::shared_ptr<MissionResult> result = CurrentMission::PlayerResult();
    if (!result) return;
    ShowResult(*CurrentMission::Get(), *result);
    ShowPersonalBest();
}

void UIFinishRaceScreenProjector::ShowResult(const Mission& mission, const MissionResult& result) {
    // Picks one of three layouts, and time wins if a mission reports both time and score. A time
    // result shows the time and the best time, a score result only the score, and any other result
    // the position along with both times.
    const bool isTime = mission.IsTimeResult(), isScore = !isTime && mission.IsScoreResult();
    statsPositionRoot->SetActive(!isTime && !isScore);
    statsTimeRoot->SetActive(!isScore);
    statsTimePersonalBestRoot->SetActive(!isScore);
    statsScoreRoot->SetActive(isScore);
    firstPlaceRoot->SetActive(result.position == 1);

    statsTimeText->SetText(FormatUtil::FormatTime(result.time));
    if (isTime) {
        finishTextRacePosition->SetText(statsTimeText->Text());
    } else if (isScore) {
        // The large finish text is not set in this branch, as the score has a label of its own.
        statsScore->SetText(Format::Number(result.score, "N0"));
    } else {
        finishTextRacePosition->SetText(Format::Text("{0}<size=70%>#</size> <size=90%>{1}</size>", result.position,
                                                     finishLocaleRacePosition.Get()));
        statsPositionText->SetText(Format::Text("<size=70%>#</size> {0}", result.position));
    }
}

// Must run after `ShowResult`, which may switch the row of the best time on. This method only ever
// switches it off, so a score result keeps it hidden.
void UIFinishRaceScreenProjector::ShowPersonalBest() {
    const std::shared_ptr<MissionData> data = CurrentMission::Data();
    // Without mission data the best is -1. A negative saved time is treated alike: there is no
    // best to show, and the row goes.
    const float best = data ? SaveMission::Load(PrivateCopy)->GetOrCreateMission(data->ident)->bestTime : -1;
    if (best < 0) return statsTimePersonalBestRoot->SetActive(false);

    Label& text = *statsPersonalBestText;
    text.SetText(FormatUtil::FormatTime(best));
    // A new best blinks, half a second out and half a second in. An older one stands still, dimmed
    // to 0.3.
    if (MissionReward::lastMissionReward && MissionReward::lastMissionReward->isBestTime) {
        Tween::Series(text).Then(Tween::Fade(text, 0, 0.5f)).Then(Tween::Fade(text, 1, 0.5f)).Repeat();
    } else {
        statsPersonalBestCanvasGroup->alpha = 0.3f;
    }
}

void UIFinishRaceScreenProjector::OnIntroCarFinished() {
    if (!CurrentMission::IsOneOf({MissionType::ReachScore, MissionType::ReachTargets})) resultRoot->SetActive(true);
}

void UIFinishRaceScreenProjector::ShowResume() {
    // `std::exchange` sets the flag and hands back its old value, so a second call finds true and
    // starts nothing. Two summaries at once would switch the same nodes and run two counts on one
    // label.
    if (!std::exchange(_isSummaryStarted, true)) Start(PlaySummary());
}

Routine UIFinishRaceScreenProjector::PlaySummary() {
    // Without a chosen mission the last reward is that of an earlier one.
    const MissionReward earned =
        CurrentMission::Data() ? MissionReward::lastMissionReward.value_or(MissionReward()) : MissionReward();
    // Hidden first, since each of them comes back at its own step below, or not at all.
    for (const Ref<Node>& later : {resumePerfect, rewardRoot, statsRoot}) later->SetActive(false);
    resumeRoot->SetActive(true);
    resumeStarArray->GetNode().SetActive(true);
    resumeStarArray->SetStar(earned.stars, 3, true);
    co_await Seconds(1.5f);
    // Needs exactly three stars. With fewer the node stays hidden, but the waits are the same, so
    // the statistics appear 1.5 + 0.5 = 2 seconds after the stars in either case.
    resumePerfect->SetActive(earned.stars == 3);
    co_await Seconds(0.5f);

    statsRoot->SetActive(true);
    rewardXPText->SetText(PlayerLevel::GetFormattedQuantityAndIcon(earned.reward.xp, true, 120, false));
    const CurrencyValue coins = earned.reward.GetSoftCurrencyValue();
    // Without coins the reward stays hidden and the buttons follow at once, about 2 seconds into
    // the summary. With coins the routine waits for the count, a pause of one second and a run of
    // one second, so they come after about 4.
    if (coins.quantity > 0) {
        rewardCurrencyText->SetText(coins.GetFormattedQuantityAndIcon(true, false));
        rewardRoot->SetActive(true);
        co_await CountStashUp(coins.quantity);
    }
    ShowButtons(coins);
}

void UIFinishRaceScreenProjector::ShowButtons(const CurrencyValue& coins) {
    // Set before `buttonsRoot` goes on, so the button has its base value when it appears.
    videoRewardButton->baseValue = coins;
    if (coins.quantity <= 0 || !AdManager::instance->IsInitialized()) {
        videoRewardButton->GetNode().SetActive(false);
        // With the video's button gone there is nothing to give a head start to, so the other two
        // need no delay.
        continueButtonAnimation->delay = restartButtonAnimation->delay = 0;
    }
    buttonsRoot->SetActive(true);
}

// Replays a payment that the stash already holds, so the start is found by taking the gain off.
// With 1250 coins now and a gain of 250 it counts from 1000 to 1250. Called before the payment, it
// would begin and end too low.
Routine UIFinishRaceScreenProjector::CountStashUp(int gain) {
    const CurrencyValue stash = CurrencyManager::GetSoftCoins();
    const int from = stash.quantity - gain;
    stashText->SetText(CurrencyValue(stash.data(), from).GetFormattedQuantityAndIcon(true, false));
    co_await Seconds(1);

    coinLoopAudioSource->SetEnabled(true);
    for (float elapsed = 0;; co_await NextFrame()) {
        // `MoveTowards` stops at the full duration, so a long frame can't carry the count past its
        // end.
        elapsed = MoveTowards(elapsed, COUNT_DURATION, Time::Delta());
        const int shown = CountedStash(from, stash.quantity, elapsed / COUNT_DURATION);
        stashText->SetText(stash.data()->GetFormattedQuantityAndIconFlat(shown, true, 100, false));
        // Tested after the text is set, so the last pass has a share of exactly 1 and leaves the
        // full stash on the label.
        if (elapsed >= COUNT_DURATION) break;
    }
    coinLoopAudioSource->SetEnabled(false);
}

// Follows a straight line between the two amounts, with the share held between 0 and 1. From 1000
// to 1250 a share of 0.5 gives 1125. From 1000 to 1003 it gives 1001.5, which the default rounding
// mode takes to the even 1002. `to` is converted before the subtraction, so a wide gap can't
// overflow an int.
int UIFinishRaceScreenProjector::CountedStash(int from, int to, float share) {
    // The sum is rounded, not the part counted so far, and in double precision, which holds every stash exactly.
    const double shown = from + (static_cast<double>(to) - from) * std::clamp(share, 0.f, 1.f);
    return static_cast<int>(std::nearbyint(shown));
}

void UIFinishRaceScreenProjector::OnVideoRewardButtonPressed() {
    AdManager::instance->RequestAndPlayVideoReward(VIDEO_IDENT, VIDEO_WAIT, true);
}

void UIFinishRaceScreenProjector::OnVideoRewardClosed(const std::string& ident, bool rewarded) {
    // The event carries the ident of the video that closed, and those requested elsewhere are not
    // for this screen.
    if (ident != VIDEO_IDENT) return;
    // Done before the checks below, so the loading display also goes when the video brought no
    // reward.
    loadingRoot->SetActive(false);
    const CurrencyValue bonus = videoRewardButton->GetBonusValue();
    // The flag comes last in the condition: a video without a reward or a bonus returns before
    // touching it, and a later one can still pay.
    if (!rewarded || bonus.quantity <= 0 || std::exchange(_isBonusPaid, true)) return;

    videoRewardButton->GetNode().SetActive(false);
    rewardCurrencyText->SetText(videoRewardButton->GetTotalValue().GetFormattedQuantityAndIcon(true, false));
    // Its animation plays again.
    rewardCurrencyText->GetNode().SetActive(false);
    rewardCurrencyText->GetNode().SetActive(true);
    // Paid before the count starts, because `CountStashUp` reads the stash and takes the bonus off
    // again. With 1250 coins and a bonus of 250 it runs from 1250 to 1500.
    CurrencyManager::Add(bonus, "finish_race_video_reward");
    Start(CountStashUp(bonus.quantity));
}

void UIFinishRaceScreenProjector::OnContinueButtonPressed() {
    AnalyticsManager::Instance->TrackFtueComplete();
    MissionLoader::LoadLastSandboxMission();
}

void UIFinishRaceScreenProjector::OnRestartButtonPressed() {
    AnalyticsManager::Instance->TrackFtueComplete();
    MissionLoader::LoadMission(CurrentMission::Data(), false);
}

}  // namespace vantrel
