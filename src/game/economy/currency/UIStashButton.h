#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

struct CurrencyValue;
struct Reward;

/// The stashes in the main menu's header. Coins that are won fly into it.
class UIStashButton : public Component {
public:
    static inline Event<> onSoftCoinsButtonPressed;
    /// With the place in the world, which on a screen is in pixels, of whatever paid out.
    static inline Event<Vec3, const CurrencyValue&> onAddCurrencyAnimationRequested;
    static inline Event<Vec3, const Reward&> onAddRewardAnimationRequested;

    /// Each plays its animation when it is activated.
    Ref<Node> softCoinsAnimationObject, hardCoinsAnimationObject, masteryPointsAnimationObject;

    void Describe(Fields& fields) override;
    void OnButtonPressed() { onSoftCoinsButtonPressed(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAddCurrencyAnimationRequested(Vec3 position, const CurrencyValue& value);
    void OnAddRewardAnimationRequested(Vec3 position, const Reward& reward);
};

}  // namespace vantrel
