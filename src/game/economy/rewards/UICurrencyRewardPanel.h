#pragma once

#include <deque>
#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

class CanvasSharedPanel;
class FadeGroup;
class ImageBox;
class Label;
class Sound;
class SoundSource;
class UIVideoRewardBonus;

/// Tells of the coins that pick-ups and side missions have paid, adds up those that come while it is shown, and counts
/// them into the stash. Where a video service is, it offers for a few seconds to multiply them.
class UICurrencyRewardPanel : public Component {
public:
    static constexpr std::string_view REWARD_IDENT = "CurrencyRewardPanel";
    static inline Event<> onShow, onHide;

    Ref<Node> root;
    Ref<UIVideoRewardBonus> button;
    Ref<Node> loading, stashRoot;
    Ref<Label> messageText, stashText, addText;
    Ref<ImageBox> timeSlider;
    Ref<FadeGroup> canvasGroup;
    Ref<SoundSource> coinLoopAudioSource;
    std::shared_ptr<Sound> clockAudioClip;
    Ref<Node> fadeOutAnimation;  ///< Its clip ends in `OnFadeOutAnimationFinished`.
    Ref<CanvasSharedPanel> sharedPanel;
    float sliderDuration = 6;

    void Describe(Fields& fields) override;

    void OnMessageTextFinished();
    void OnFadeOutAnimationFinished();
    void OnButtonPressed();

private:
    void OnEnable() override;
    void OnFrame() override;
    void Show(const CurrencyValue& value, bool allowOffer);
    void ShowFresh(const CurrencyValue& value, bool allowOffer);
    void ReplayMessage();
    void StartOffer();
    void StartCount(float duration);
    void OnVideoClosed(const std::string& ident, bool rewarded);
    bool IsOfferPossible() const;
    Routine Offer();
    Routine CountIntoStash(float duration);

    CurrencyValue _initialStash, _accumReward;
    bool _rewarded = false;
    RoutineHandle _offer, _count;
    std::deque<CurrencyValue> _queue;
};

}  // namespace vantrel
