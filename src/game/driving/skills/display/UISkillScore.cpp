/*
 * Sends a sign for each award through a masked slot. When CarSkillChain starts on an award, the
 * sign in the slot drops out and the next copy, regular or special, drops in. Waiting for another
 * score makes the sign blink, and a cancelled chain throws it off. _currentSign ties the steps
 * together: AnimateIntro sets it, AnimateOutro empties it, and the delayed blink looks it up when
 * it is due.
 */
#include "game/driving/skills/display/UISkillScore.h"

#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "game/common/ContentLoader.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/driving/skills/display/SkillDisplayEffects.h"

namespace vantrel {

using namespace SkillDisplayEffects;

REGISTER_TYPE(UISkillScoreSign);
REGISTER_TYPE(UISkillScore);

void UISkillScoreSign::Describe(Fields& fields) {
    fields("textSkill", textSkill, Required);
    fields("textScore", textScore, Required);
    fields("canvasGroup", canvasGroup, Required);
    fields("icon", icon);
    fields("levelTinted", levelTinted);
    fields("levelColors", levelColors);
}

void UISkillScoreSign::Show(const CarSkillScore& score) {
    GetNode().SetActive(true);
    // Signs are reused, so the tweens, the twist and the fade of the last exit are undone before
    // the new award shows.
    KillTweens();
    GetNode().SetLocalRotation({});
    canvasGroup->alpha = 1;
    textSkill->SetText(score.localizedString);
    textScore->SetText(std::to_string(score.score));

    const auto level = static_cast<size_t>(score.level);
    // A level without a colour leaves the tint as it was: with three colours that is Ultimate,
    // whose index is 3.
    if (level >= levelColors.size()) return;
    for (const Ref<Graphic>& graphic : levelTinted) graphic->color = levelColors[level];
}

void UISkillScoreSign::Blink() {
    Tween::FinishAll(*canvasGroup);
    Tween::Series(*canvasGroup)
        .Then(Tween::Fade(*canvasGroup, 0.4f, 0.3f))
        .Then(Tween::Fade(*canvasGroup, 1, 0.3f))
        .Repeat();
}

void UISkillScoreSign::KillTweens() {
    Tween::StopAll(*canvasGroup);
    Tween::StopAll(GetNode());
    Tween::StopAll(*this);
}

void UISkillScoreSign::FinishTweens() {
    Tween::FinishAll(*this);
    Tween::FinishAll(GetNode());
    Tween::FinishAll(*canvasGroup);
}

void UISkillScore::Describe(Fields& fields) {
    fields("maskRect", maskRect, Required);
    fields("signRegular", signRegular, Required);
    fields("signSpecial", signSpecial, Required);
    fields("mask", mask, Required);
    fields("flash", flash, Required);
    fields("textMoveDuration", textMoveDuration);
    fields("audioClip", audioClip);
}

UISkillScore::Copies UISkillScore::Copies::Of(UISkillScoreSign& original) {
    Node& node = original.GetNode();
    // The original is switched off before it is copied; Show switches a copy on when its turn
    // comes.
    node.SetActive(false);
    Copies copies;
    for (Ref<UISkillScoreSign>& sign : copies.signs) sign = Instantiate(node, node.Parent()).Get<UISkillScoreSign>();
    return copies;
}

void UISkillScore::OnCreate() {
    PrepareFlash(*flash);
    _regular = Copies::Of(*signRegular);
    _special = Copies::Of(*signSpecial);
}

void UISkillScore::OnEnable() {
    Listen(CarSkillChain::onConsumeScoreStarted, &UISkillScore::OnConsumeScoreStarted);
    Listen(CarSkillChain::onWaitingForNextScore, &UISkillScore::BlinkCurrent);
    Listen(CarSkillChain::onCompleted, [this] { AnimateOutro(false); });
    Listen(CarSkillChain::onCancelled, [this] { AnimateOutro(true); });
}

void UISkillScore::OnDisable() {
    // A sign that was on its way would otherwise hang there when the display returns.
    _currentSign = nullptr;
    for (const Copies* copies : {&_regular, &_special}) {
        for (const Ref<UISkillScoreSign>& sign : copies->signs) {
            sign->KillTweens();
            sign->canvasGroup->alpha = 0;
        }
    }
}

void UISkillScore::OnConsumeScoreStarted(const CarSkillChainScore& chainScore) {
    // The outro takes whichever sign is current, so it has to run before the intro puts the new
    // one there.
    AnimateOutro(false);
    AnimateIntro(chainScore.skill);
}

void UISkillScore::AnimateIntro(const CarSkillScore& score) {
    UISkillScoreSign& sign = (score.isSpecial ? _special : _regular).Next();
    _currentSign = sign;
    sign.Show(score);

    Node& node = sign.GetNode();
    // The sign starts one mask height above its original's place and moves down by as much. With a
    // height of 100 and a resting place at 0 it goes from 100 to 0, and a normal outro takes it on
    // to -100.
    const Vec3 drop = UP * maskRect->Height();
    node.Get<Widget>()->SetOffset((score.isSpecial ? signSpecial : signRegular)->Get<Widget>()->Offset() + Vec2(drop));
    Tween::Move(node, node.LocalPosition() - drop, textMoveDuration).Eased(Ease::InOutBack);

    // This is when the ease first carries the sign through the middle of the slot.
    Tween::Series(*this).Pause(0.65f * textMoveDuration).Then([this] {
        // With the default move of 0.5 seconds this runs after 0.325.
        Play(audioClip);
        Flash(*flash, 0.7f, 0.15f).Eased(Ease::InQuad);
    });
    mask->SetEnabled(true);
    if (score.isSpecial && !score.icon.empty()) Start(LoadIcon(score.icon));
}

Routine UISkillScore::LoadIcon(ContentRef icon) {
    const ContentHandleOf<Sprite> handle = Get<ContentLoader>()->LoadAsset<Sprite>(icon, "icon");
    co_await handle.Done();
    if (handle.IsValid() && _currentSign && _currentSign->icon) _currentSign->icon->sprite = handle.Result();
}

void UISkillScore::AnimateOutro(bool cancel) {
    // With the slot emptied first, a blink that falls due from now on finds no sign, and a second
    // outro does nothing.
    const Ref<UISkillScoreSign> sign = std::exchange(_currentSign, nullptr);
    if (!sign) return;
    // An intro still under way jumps to its end, so the exit is measured from the resting place
    // and not from halfway.
    sign->FinishTweens();

    Node& node = sign->GetNode();
    const float height = maskRect->Height();
    Tween::Fade(*sign->canvasGroup, 0, EXIT_DURATION);
    if (cancel) {
        ThrowOff(*sign, node, -1, height);
        // Without the mask the sign stays visible as it flies out of the slot; the next intro
        // switches the mask on again.
        mask->SetEnabled(false);
    } else {
        Tween::Move(node, node.LocalPosition() - UP * height, textMoveDuration).Eased(Ease::OutQuad);
    }
}

void UISkillScore::BlinkCurrent() {
    if (!_currentSign) return;
    // The pause belongs to the sign, so stopping the sign's tweens drops the blink as well. A
    // second later the slot may be gone or empty, hence both checks.
    Tween::Series(*_currentSign).Pause(1).Then([slot = Ref<UISkillScore>(this)] {
        if (slot && slot->_currentSign) slot->_currentSign->Blink();
    });
}

}  // namespace vantrel
