/*
 * Plays attempts through one panel, in the order in which they were announced. `OnFrame` drives
 * it: it takes the front of the queue when the panel is free, rewrites the live score, and when
 * the attempt ends hands it to `Celebrate` or `FadeAway`. Both of these finish in `Close`.
 * `_isFading` guards the steps: while it is set, no ending is handled and no further attempt is
 * taken.
 */
#include "game/world/side_missions/UISideMission.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "game/app/settings/UnitsController.h"
#include "game/common/widgets/UIStar.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/world/side_missions/SideMissionData.h"

namespace vantrel {
namespace {

constexpr int MAX_STARS = 3;
/// Seconds for which each part of a result is shown.
constexpr float SCORE_TIME = 2.5f, BEST_TIME = 1.7f, STARS_TIME = 2.5f, REWARDS_TIME = 3;

std::string TargetOf(const SideMissionData& data, const SideMissionReward& tier) {
    // Lap times differ by fractions of a second, so their targets show hundredths; speeds and
    // distances show whole units.
    const int decimals = data.type == SideMissionType::Looping ? 2 : 0;
    return SideMissionScore::GetFormattedString(data.type, tier.target, decimals);
}

}  // namespace

REGISTER_TYPE(UISideMissionRewardRow);
REGISTER_TYPE(UISideMission);

void UISideMissionRewardRow::Describe(Fields& fields) {
    fields("rewardRow", rewardRow, Required);
}

void UISideMissionRewardRow::Populate(const SideMissionData& data, int stars, bool claimed) {
    const SideMissionReward* tier = data.GetRewardWithStars(stars);
    GetNode().SetActive(tier != nullptr);
    if (tier) rewardRow->SetReward(TargetOf(data, *tier), stars, tier->reward, claimed);
}

void UISideMissionRewardRow::ShowTargetInPlayersUnits(const SideMissionData& data, int stars) {
    // Changes the target's text alone, so the row keeps its claimed look and its reward.
    if (const SideMissionReward* tier = data.GetRewardWithStars(stars))
        rewardRow->positionText->SetText(TargetOf(data, *tier));
}

void UISideMission::Icon::Describe(Fields& fields) {
    fields("type", type);
    fields("icon", icon, Required);
}

void UISideMission::Describe(Fields& fields) {
    fields("animationDuration", animationDuration);
    fields("root", root, Required);
    fields("infoCanvasGroup", infoCanvasGroup, Required);
    fields("starArray", starArray, Required);
    fields("personalBest", personalBest, Required);
    fields("iconsRoot", iconsRoot, Required);
    fields("icons", icons);
    fields("text", text, Required);
    fields("rewardsRoot", rewardsRoot, Required);
    fields("rewardsCanvasGroup", rewardsCanvasGroup, Required);
    fields("rewardRow1Star", rewardRow1Star, Required);
    fields("rewardRow2Stars", rewardRow2Stars, Required);
    fields("rewardRow3Stars", rewardRow3Stars, Required);
    fields("rewardCurrentScoreRoot", rewardCurrentScoreRoot, Required);
    fields("rewardCurrentScoreText", rewardCurrentScoreText, Required);
}

void UISideMission::OnEnable() {
    // `OnDisable` stops the tweens whose last step would have cleared `_isFading`. Were it still
    // set here, `OnFrame` would never take another attempt. `_queue` is left alone, so attempts
    // that were waiting still get their turn.
    _current = _celebrated = nullptr;
    _isFading = false;
    infoCanvasGroup->alpha = rewardsCanvasGroup->alpha = 0;
    root->SetActive(false);
    rewardsRoot->SetActive(false);
    Listen(SideMissionScore::onScore, &UISideMission::OnScore);
    Listen(UnitsController::onUnitsSetupChanged, &UISideMission::ShowInPlayersUnits);
}

void UISideMission::OnDisable() {
    // Left running, a sequence would close the panel over a later attempt.
    Tween::StopAll(*this);
    // The stopped sequence can no longer reach `Close`, so the hiding is announced here; otherwise
    // listeners would get an `onShow` without its `onHide`.
    if (root && root->IsActiveSelf()) onHide();
}

void UISideMission::OnFrame() {
    if (_current) {
        // The text is written before the end is tested, because `Celebrate` copies it as the final
        // score.
        text->SetText(_current->ToString());
        // An attempt that ends during the fade in waits here until the fade is over. One that had
        // ended before its turn came is treated in the same way.
        if (!_isFading && (_current->finished || _current->cancelled)) {
            // `_current` is emptied first, so that an ending is handled once.
            const auto ended = std::exchange(_current, nullptr);
            if (root->IsActiveSelf()) ended->finished ? Celebrate(ended) : FadeAway();
        }
    }
    // `Celebrate` and `FadeAway` set `_isFading` at once, so after either of them the next attempt
    // waits for `Close`. If the root was hidden, it can follow in this same frame.
    if (!_current && !_isFading && !_queue.empty()) {
        _current = _queue.front();
        _queue.pop_front();
        text->SetText(_current->ToString());
        ShowIcon(_current->data->type);
        FadeIn();
    }
}

void UISideMission::ShowIcon(SideMissionType type) {
    // All icons go off first, so a kind without an entry shows none instead of the previous one.
    for (const Ref<Node>& child : iconsRoot->Children()) child->SetActive(false);
    const auto entry = std::ranges::find(icons, type, &Icon::type);
    if (entry != icons.end()) entry->icon->SetActive(true);
}

void UISideMission::FadeIn() {
    root->SetActive(true);
    rewardsRoot->SetActive(false);
    personalBest->SetActive(false);
    starArray->GetNode().SetActive(false);
    // The last celebration faded the text out, and nothing else brings it back.
    text->color.a = 1;

    _isFading = infoCanvasGroup->alpha < 1;
    if (_isFading) {
        // The time shrinks with the distance left to fade: from an alpha of 0.25, a duration of
        // 0.5 s becomes 0.375 s.
        Tween::Series(*this)
            .Then(Tween::Fade(*infoCanvasGroup, 1, animationDuration * (1 - infoCanvasGroup->alpha)))
            .Then([this] { _isFading = false; });
    }
    onShow();
}

void UISideMission::FadeAway() {
    _isFading = true;
    Tween::Series(*this)
        .Then(Tween::Fade(*infoCanvasGroup, 0, animationDuration * infoCanvasGroup->alpha))
        .Then([this] { Close(); });
}

void UISideMission::Celebrate(const std::shared_ptr<SideMissionScore>& celebrated) {
    // `_celebrated` tells `ShowInPlayersUnits` that a result is on screen. The steps below capture
    // `score` by value, so each works on the attempt as it stood at this moment.
    const SideMissionScore& score = *(_celebrated = celebrated);
    _isFading = true;
    text->GetNode().SetLocalScale(Vec3(1.7f));
    Tween::Scale(text->GetNode(), Vec3(1), 0.4f);
    infoCanvasGroup->alpha = 1;
    for (int stars = 1; stars <= MAX_STARS; ++stars)
        RowOf(stars).Populate(*score.data, stars, score.bestPreviousStars >= stars);
    rewardCurrentScoreText->SetText(text->Text());

    // The steps run one after another on this series. The stars appear after 2.5 + 0.3 = 2.8 s, or
    // after 4.5 s when the 1.7 s of the personal best come in between.
    const Tween series = Tween::Series(*this).Pause(SCORE_TIME).Then(Tween::Fade(*text, 0, 0.3f));
    if (score.isBestScore) {
        series.Then([this] { personalBest->SetActive(true); });
        series.Pause(BEST_TIME).Then([this] { personalBest->SetActive(false); });
    }
    series.Then([this, score] { ShowStars(score); });
    series.Pause(STARS_TIME).Then(Tween::Fade(*infoCanvasGroup, 0, animationDuration));
    series.Then([this, score] { ShowRewards(score); });
    // The rows have their places once they have been laid out.
    series.Pause(0.01f).Then([this, stars = score.currentStars] { PlaceScoreMarker(stars); });
    series.Pause(REWARDS_TIME).With(Tween::Fade(*rewardsCanvasGroup, 1, animationDuration / 2));
    series.Then(Tween::Fade(*rewardsCanvasGroup, 0, animationDuration)).Then([this] { Close(); });
}

void UISideMission::ShowStars(const SideMissionScore& score) {
    starArray->GetNode().SetActive(true);
    // A weaker attempt takes no stars away: with 2 before and 1 now, the array gets 2 and false.
    starArray->SetStar(std::max(score.bestPreviousStars, score.currentStars), MAX_STARS,
                       score.currentStars > score.bestPreviousStars);
}

void UISideMission::ShowRewards(const SideMissionScore& score) {
    rewardsRoot->SetActive(true);
    for (int stars = 1; stars <= MAX_STARS; ++stars) {
        // Only the newly won tiers blink: going from 1 star to 3 blinks rows 2 and 3.
        if (stars > score.bestPreviousStars && stars <= score.currentStars) RowOf(stars).rewardRow->Blink();
    }
}

void UISideMission::PlaceScoreMarker(int stars) {
    // `RowOf` answers any count other than 1 or 2 with the third row, so a count out of range has
    // to stop here.
    if (stars < 0 || stars > MAX_STARS) return;
    const auto heightOf = [this](int row) { return RowOf(row).rewardRow->positionText->GetNode().Position().y; };
    Vec3 position = rewardCurrentScoreRoot->Position();
    // Without a star the marker goes half a row's spacing beyond the first row, away from the
    // second. With rows at 300, 260 and 220 that is 300 - (220 - 260) / 2 = 320.
    position.y = stars > 0 ? heightOf(stars) : heightOf(1) - (heightOf(3) - heightOf(2)) / 2;
    rewardCurrentScoreRoot->SetPosition(position);
}

// A running attempt needs nothing from this, as `OnFrame` formats its score anew each frame.
void UISideMission::ShowInPlayersUnits() {
    // A result stays for seconds after its attempt, through a pause in which the player may change the units.
    if (!_celebrated) return;
    text->SetText(_celebrated->ToString());
    rewardCurrentScoreText->SetText(text->Text());
    for (int stars = 1; stars <= MAX_STARS; ++stars) RowOf(stars).ShowTargetInPlayersUnits(*_celebrated->data, stars);
}

void UISideMission::Close() {
    _celebrated = nullptr;
    root->SetActive(false);
    onHide();
    // From here on `OnFrame` may take the next attempt from the queue.
    _isFading = false;
}

UISideMissionRewardRow& UISideMission::RowOf(int stars) const {
    return *(stars == 1 ? rewardRow1Star : stars == 2 ? rewardRow2Stars : rewardRow3Stars);
}

}  // namespace vantrel
