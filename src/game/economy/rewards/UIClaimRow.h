#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Label;
class Sound;
class UIVideoRewardBonus;
struct CurrencyValue;

/// A row of a list of goals: not completed, waiting for its claim, or claimed, with a plain claim and one for a video.
class UIClaimRow : public Component {
public:
    Ref<Node> rootUncompleted, rootCompleted, rootRewarded;
    Ref<UIVideoRewardBonus> videoRewardButton;
    Ref<Label> textDescriptionUncompleted, textDescriptionCompleted, textDescriptionRewarded;
    Ref<Label> textButtonReward, textRewardUncompleted, textRewardCompleted;
    LocalizedText localizedStringClaim;
    std::shared_ptr<Sound> audioClipRewarded;

    void Describe(Fields& fields) override;

protected:
    /// Shows the state group that fits, with the coins that a claim pays and that the video multiplies.
    void Show(const std::string& description, const CurrencyValue& coins, bool completed, bool rewarded);
    void PlayRewardedSound() const;
};

}  // namespace vantrel
