#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class StageXPReward;

/// Tells of the experience that a pick-up has paid.
class UIStageXP : public Component {
public:
    static inline Event<> onShow, onHide;

    Ref<Node> root;  ///< Its animation starts whenever it is activated, and ends in `OnFadeOutAnimationFinished`.
    Ref<Label> messageText;

    void Describe(Fields& fields) override;

    void OnFadeOutAnimationFinished();

private:
    void OnEnable() override;
    void OnRewarded(StageXPReward& pickUp);
};

}  // namespace vantrel
