#pragma once

#include "engine/scene/Component.h"
#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

class FadeGroup;
class Label;
class Sound;
class UIStarArray;
struct Reward;

/// Shows a price on a `Button` and sounds whether the player can afford it. The screen that owns it does the buying.
class UIBuyButton : public Component {
public:
    Ref<Label> text;
    std::shared_ptr<Sound> audioClipPurchaseSuccess, audioClipPurchaseFail;

    void Describe(Fields& fields) override;

    /// Without one the button shows nothing and counts as free.
    const std::optional<CurrencyValue>& price() const { return _value; }
    void SetPrice(std::optional<CurrencyValue> value);

private:
    void OnEnable() override;
    void OnClicked();

    std::optional<CurrencyValue> _value;
};

/// What watching a video would make of a reward.
class UIVideoRewardBonus : public Component {
public:
    Ref<Label> multiplierText, totalQuantityText;
    CurrencyValue baseValue;

    void Describe(Fields& fields) override;

    int GetMultiplier() const;
    CurrencyValue GetTotalValue() const { return Times(GetMultiplier()); }
    /// The part on top of the base.
    CurrencyValue GetBonusValue() const { return Times(GetMultiplier() - 1); }

private:
    void OnFrame() override;
    CurrencyValue Times(int factor) const;
};

/// One tier in a table of rewards.
class UIRewardRow : public Component {
public:
    Ref<FadeGroup> canvasGroup;
    Ref<Label> positionText, currencyText, xpText;
    Ref<UIStarArray> starArray;
    Ref<Node> currencyRoot, xpRoot, claimedRoot, blinkEffect;

    void Describe(Fields& fields) override;

    void SetReward(const std::string& positionString, int stars, const Reward& reward, bool claimed);
    void Blink() { blinkEffect->SetActive(true); }

private:
    void OnEnable() override { blinkEffect->SetActive(false); }
};

}  // namespace vantrel
