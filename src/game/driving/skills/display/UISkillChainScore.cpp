/*
 * Shows the running chain's score and multiplier on one of two copied label pairs. Each award that
 * CarSkillChain starts to consume restarts the count towards the new score and fades the current
 * pair in if it is hidden. A completed chain fades its pair out; a cancelled one also throws the
 * labels apart. Both endings then call BeginNextChain, which swaps the pairs, so the exit must be
 * set up before the swap.
 */
#include "game/driving/skills/display/UISkillChainScore.h"

#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/driving/skills/display/SkillDisplayEffects.h"

namespace vantrel {

using namespace SkillDisplayEffects;

REGISTER_TYPE(UISkillChainScore);

void UISkillChainScore::Describe(Fields& fields) {
    fields("textAnimationDuration", textAnimationDuration);
    fields("textScore", textScore, Required);
    fields("textMultiplier", textMultiplier, Required);
    fields("flash", flash, Required);
}

void UISkillChainScore::OnCreate() {
    // The copies are made while the originals are still active, since nothing later in this class
    // switches a copy on.
    _copies = {MakeCopy("Ping"), MakeCopy("Pong")};
    textScore->GetNode().SetActive(false);
    textMultiplier->GetNode().SetActive(false);
    PrepareFlash(*flash);
}

UISkillChainScore::Copy UISkillChainScore::MakeCopy(const std::string& name) const {
    Node& node = Node::Create(name, textScore->GetNode().Parent());
    FadeGroup& canvas = node.Add<FadeGroup>();
    canvas.interactable = false;
    canvas.alpha = 0;
    return {Instantiate(textScore->GetNode(), node).Get<Label>(),
            Instantiate(textMultiplier->GetNode(), node).Get<Label>(), canvas};
}

void UISkillChainScore::OnEnable() {
    Listen(CarSkillChain::onConsumeScoreStarted, &UISkillChainScore::OnConsumeScoreStarted);
    Listen(CarSkillChain::onCompleted, &UISkillChainScore::OnCompleted);
    Listen(CarSkillChain::onCancelled, &UISkillChainScore::OnCancelled);
}

void UISkillChainScore::OnDisable() {
    // The chain may end unheard, so nothing of it may be left for when the display returns.
    for (const Copy& copy : _copies) {
        Tween::StopAll(copy.score->GetNode());
        Tween::StopAll(copy.multiplier->GetNode());
        Tween::StopAll(*copy.canvas);
        copy.canvas->alpha = 0;
    }
    BeginNextChain();
}

void UISkillChainScore::OnConsumeScoreStarted(const CarSkillChainScore& chainScore) {
    _nextScore = chainScore.score;
    // _currentScore keeps the number an interrupted count had reached, and the next count goes on
    // from it: stopped at 400 on the way to 1000, it runs from 400 to a new 1500.
    StopRoutines();
    FadeInCurrentCanvas();
    ShowMultiplier(chainScore.multiplier);
    Start(CountUp(Current().score));
}

void UISkillChainScore::ShowMultiplier(float multiplier) {
    Label& label = *Current().multiplier;
    label.SetText("<size=80%>x </size>" + Format::Number(multiplier, "N1"));
    // Going from 1 to 1.5 pops; another award at 1.5 does not.
    if (multiplier > 1 && !IsClose(multiplier, _currentMultiplier)) {
        Pop(label.GetNode(), 1.3f, 0.3f);
        Flash(*flash, 0.7f, 0.15f);
    }
    _currentMultiplier = multiplier;
}

Routine UISkillChainScore::CountUp(Ref<Label> label) {
    const float start = static_cast<float>(_currentScore);
    for (float elapsed = 0; elapsed < textAnimationDuration; elapsed += Time::Delta()) {
        _currentScore = FloorToInt(Lerp(start, static_cast<float>(_nextScore), elapsed / textAnimationDuration));
        label->SetText(Format::Number(_currentScore, "N0"));
        co_await NextFrame();
    }
    // The loop ends short of the full share, so the exact score is set here. A duration of 0 skips
    // the loop and comes straight to this line.
    _currentScore = _nextScore;
    label->SetText(Format::Number(_currentScore, "N0"));
}

void UISkillChainScore::OnCompleted() {
    FadeOutCurrentCanvas();
    BeginNextChain();
}

void UISkillChainScore::OnCancelled() {
    // Ends a pop in progress and puts the labels back in place, so that ThrowOff measures its
    // landing from there.
    ResetCurrentTexts();
    FadeOutCurrentCanvas();
    const float height = Get<Widget>()->Height();
    Node &score = Current().score->GetNode(), &multiplier = Current().multiplier->GetNode();
    ThrowOff(score, score, -1, height);
    ThrowOff(multiplier, multiplier, 1, height);
    BeginNextChain();
}

void UISkillChainScore::BeginNextChain() {
    // The chain that has ended leaves holding the score it showed, and no count of it writes over the next one.
    StopRoutines();
    ResetScore();
    // From here on Current() is the other pair, so the reset below leaves the departing pair's
    // tweens alone.
    _isPing = !_isPing;
    ResetCurrentTexts();
}

void UISkillChainScore::ResetScore() {
    _currentScore = _nextScore = 0;
    _currentMultiplier = 1;
}

void UISkillChainScore::ResetCurrentTexts() {
    for (const auto& [copy, original] :
         {std::pair(Current().score, textScore), std::pair(Current().multiplier, textMultiplier)}) {
        Node& node = copy->GetNode();
        Tween::StopAll(node);
        copy->GetWidget().SetOffset(original->GetWidget().Offset());
        node.SetLocalRotation(original->GetNode().LocalRotation());
        node.SetLocalScale(Vec3(1));
    }
}

void UISkillChainScore::FadeInCurrentCanvas() {
    FadeGroup& canvas = *Current().canvas;
    // If this pair is still fading out from an earlier chain, it jumps to 0 and fades in from
    // there. A visible pair stays as it is.
    Tween::FinishAll(canvas);
    if (canvas.alpha <= 0) Tween::Fade(canvas, 1, 0.3f);
}

void UISkillChainScore::FadeOutCurrentCanvas() {
    FadeGroup& canvas = *Current().canvas;
    // A fade-in under way jumps to 1 and passes the test below; a pair that was not shown stays at
    // 0 and needs no exit.
    Tween::FinishAll(canvas);
    if (canvas.alpha >= 1) Tween::Fade(canvas, 0, EXIT_DURATION);
}

}  // namespace vantrel
