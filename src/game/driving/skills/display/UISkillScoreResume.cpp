/*
 * Plays the summary of a finished chain as one routine: the score appears, the bar fills towards
 * the next mastery point, earned points are counted, and the panel fades out. Summarize runs these
 * steps in order. Meanwhile it sets CarSkillChain::pauseScoreConsuming, and _summariesRunning lets
 * OnDisable tell whether a summary was cut off and the pause has to be lifted.
 */
#include "game/driving/skills/display/UISkillScoreResume.h"

#include "engine/audio/Sound.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/driving/skills/display/SkillDisplayEffects.h"

namespace vantrel {
namespace {

using namespace SkillDisplayEffects;

constexpr float FULL_BAR_DURATION = 2;
constexpr float FADE_DURATION = 0.3f;

float ShareOfBar(int score) {
    // The cast keeps the fraction: a quarter of SKILL_SCORE_FOR_MASTERY_POINT gives 0.25 of the
    // bar.
    return static_cast<float>(score) / CarSkillResume::SKILL_SCORE_FOR_MASTERY_POINT;
}

// Leaves the label at alpha 0 after 1.5 seconds; Clear makes it visible again for the next
// summary.
void FadeAfterReading(Label& label) {
    Tween::Fade(label, 0, 0.5f).Delayed(1);
}

}  // namespace

REGISTER_TYPE(UISkillScoreResume);

void UISkillScoreResume::Describe(Fields& fields) {
    fields("scoreRoot", scoreRoot, Required);
    fields("textScore", textScore, Required);
    fields("textNewPersonalBest", textNewPersonalBest, Required);
    fields("audioClipScoreFinished", audioClipScoreFinished);
    fields("progressCompleteRoot", progressCompleteRoot, Required);
    fields("progressFadeOut", progressFadeOut, Required);
    fields("progressImageFill", progressImageFill, Required);
    fields("masteryPointsRoot", masteryPointsRoot, Required);
    fields("masteryPointsText", masteryPointsText, Required);
    fields("audioClipMasteryPoint", audioClipMasteryPoint);
    fields("audioClipMasteryPointMore", audioClipMasteryPointMore);
    fields("flash", flash, Required);
    fields("canvasGroup", canvasGroup, Required);
}

void UISkillScoreResume::OnCreate() {
    PrepareFlash(*flash);
    canvasGroup->alpha = 0;
}

void UISkillScoreResume::OnEnable() {
    Listen(CarSkillResumeHandler::onCarSkillChainResume, &UISkillScoreResume::OnCarSkillChainResume);
}

void UISkillScoreResume::OnDisable() {
    // A summary that is cut short must not hold the chain up for good.
    if (std::exchange(_summariesRunning, 0) > 0) CarSkillChain::pauseScoreConsuming = false;
    // This ends Summarize at whichever wait it has reached, so the release at its end does not
    // run.
    StopRoutines();
    Clear();
}

void UISkillScoreResume::OnCarSkillChainResume(const CarSkillResume& resume) {
    // The routine outlives this call, so it takes its own copy of the resume, and the total as it
    // stands now.
    Start(Summarize(resume, resume.chain->totalScore()));
}

Routine UISkillScoreResume::Summarize(CarSkillResume resume, int score) {
    const float before = ShareOfBar(resume.previousNextMasterySkillScore),
                after = ShareOfBar(resume.newMasterySkillScore);
    Clear();
    progressImageFill->fillAmount = before;
    ++_summariesRunning;
    CarSkillChain::pauseScoreConsuming = true;
    co_await Seconds(0.5f);

    ShowScore(score, resume.isBestSkillScore);
    co_await Seconds(0.8f);

    // An earned point takes the bar through its end: from 0.7 it fills to 1, the points are shown,
    // and it starts again at 0 and fills to, say, 0.2. Several points still make one pass, as
    // ShowPoints counts them. Without a point the bar goes directly from 0.2 to, say, 0.5.
    if (resume.numMasteryPointsEarned > 0) {
        co_await FillCoroutine(before, 1);
        co_await ShowPoints(resume.numMasteryPointsEarned);
        progressImageFill->fillAmount = 0;
        progressFadeOut->SetActive(true);
        co_await Seconds(0.6f);
        co_await FillCoroutine(0, after);
    } else {
        co_await FillCoroutine(before, after);
    }
    co_await Seconds(2);

    // The fade is not awaited: the pause is lifted and the listeners are told while the panel is
    // still fading.
    Tween::Fade(*canvasGroup, 0, FADE_DURATION);
    --_summariesRunning;
    CarSkillChain::pauseScoreConsuming = false;
    onSkillScoreResumeFinished(resume);
}

void UISkillScoreResume::Clear() {
    Tween::StopAll(*canvasGroup);
    canvasGroup->alpha = 0;
    for (const Ref<Label>& label : {textScore, textNewPersonalBest}) {
        Tween::StopAll(*label);
        label->SetAlpha(1);
    }
    textNewPersonalBest->GetNode().SetActive(false);
    // The summary only switches these on, so they are put away here.
    for (const Ref<Node>& node : {masteryPointsRoot, progressFadeOut, progressCompleteRoot}) node->SetActive(false);
}

void UISkillScoreResume::ShowScore(int score, bool isBest) {
    Tween::StopAll(*canvasGroup);
    Tween::Fade(*canvasGroup, 1, FADE_DURATION);
    Pop(*scoreRoot, 1.5f, FADE_DURATION).Eased(Ease::InOutBack);
    textScore->SetText(Format::Number(score, "N0"));
    FadeAfterReading(*textScore);
    if (isBest) {
        textNewPersonalBest->GetNode().SetActive(true);
        FadeAfterReading(*textNewPersonalBest);
    }
    Flash(*flash, 1, 0.5f);
    Play(audioClipScoreFinished);
}

Routine UISkillScoreResume::ShowPoints(int points) {
    Play(audioClipMasteryPoint);
    progressCompleteRoot->SetActive(true);
    co_await Seconds(1);

    // A single point skips the count; three points show x1, x2 and x3, 0.3 seconds apart.
    for (int counted = 1; points > 1 && counted <= points; ++counted) {
        masteryPointsRoot->SetActive(true);
        masteryPointsText->SetText("<size=70%>x</size>" + std::to_string(counted));
        Pop(masteryPointsText->GetNode(), 1.2f, 0.15f);
        Play(audioClipMasteryPointMore);
        co_await Seconds(0.3f);
    }
    co_await Seconds(0.8f);
}

Routine UISkillScoreResume::FillCoroutine(float from, float to) {
    // The time grows with the distance, so the bar keeps one speed: 0.25 to 0.75 takes a second.
    // With nothing to fill, the loop and its division are skipped and the bar is set to the
    // target.
    const float duration = (to - from) * FULL_BAR_DURATION;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        progressImageFill->fillAmount = Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
    progressImageFill->fillAmount = to;
}

}  // namespace vantrel
