#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace vantrel {

class CanvasSharedPanel;
class FadeGroup;
class Label;
class StageXPReward;

/// Tells of the experience that pick-ups have paid, one at a time, when the shared place on the screen is free.
class UIStageXP : public Component {
public:
    static inline Event<> onShow, onHide;

    Ref<Node> root;
    Ref<Label> messageText;
    Ref<FadeGroup> canvasGroup;
    Ref<Node> fadeOutAnimation;  ///< Its clip ends in `OnFadeOutAnimationFinished`.
    Ref<CanvasSharedPanel> sharedPanel;

    void Describe(Fields& fields) override;

    void OnMessageTextFinished() { fadeOutAnimation->SetActive(true); }
    void OnFadeOutAnimationFinished();

private:
    void OnEnable() override;
    void OnFrame() override;

    std::deque<int> _queue;
};

}  // namespace vantrel
