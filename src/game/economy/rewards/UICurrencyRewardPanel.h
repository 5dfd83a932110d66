#pragma once

#include "engine/scene/Component.h"
#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

class Label;

/// Tells of the coins that pick-ups and side missions have paid, adding them up for as long as it is shown.
class UICurrencyRewardPanel : public Component {
public:
    static inline Event<> onShow, onHide;

    Ref<Node> root;  ///< Its animation starts whenever it is activated, and ends in `OnFadeOutAnimationFinished`.
    Ref<Label> messageText, stashText;

    void Describe(Fields& fields) override;

    void OnFadeOutAnimationFinished();

private:
    void OnEnable() override;
    void Show(const CurrencyValue& value);

    CurrencyValue _accumReward;
};

}  // namespace vantrel
