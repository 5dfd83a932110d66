/*
 * Fills a row for one goal and picks which of its three state groups is visible. Derived rows pass
 * in the description, the coins and two flags; `Show` writes the labels of all three groups and
 * then switches on exactly one group. Playing the claim sound is a separate call.
 */
#include "game/economy/rewards/UIClaimRow.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Label.h"
#include "game/app/sound/AudioManager.h"
#include "game/economy/currency/CurrencyValue.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/services/ads/AdManager.h"

namespace vantrel {

void UIClaimRow::Describe(Fields& fields) {
    fields("rootUncompleted", rootUncompleted, Required);
    fields("rootCompleted", rootCompleted, Required);
    fields("rootRewarded", rootRewarded, Required);
    fields("videoRewardButton", videoRewardButton, Required);
    fields("textDescriptionUncompleted", textDescriptionUncompleted, Required);
    fields("textDescriptionCompleted", textDescriptionCompleted, Required);
    fields("textDescriptionRewarded", textDescriptionRewarded, Required);
    fields("textButtonReward", textButtonReward, Required);
    fields("textRewardUncompleted", textRewardUncompleted, Required);
    fields("textRewardCompleted", textRewardCompleted, Required);
    fields("localizedStringClaim", localizedStringClaim);
    fields("audioClipRewarded", audioClipRewarded);
}

void UIClaimRow::Show(const std::string& description, const CurrencyValue& coins, bool completed, bool rewarded) {
    // The bonus widget works out its factor and total from this value, so it must get the same
    // coins that the row shows.
    videoRewardButton->baseValue = coins;
    // Without an advert service there is no video to watch for the bonus.
    videoRewardButton->GetNode().SetActive(AdManager::instance && AdManager::instance->IsInitialized());
    for (const Ref<Label>& label : {textDescriptionUncompleted, textDescriptionCompleted, textDescriptionRewarded})
        label->SetText(description);
    textRewardUncompleted->SetText(coins.GetFormattedQuantityAndIcon(true, false));
    textRewardCompleted->SetText(coins.GetFormattedQuantityAndIcon(true, false));
    textButtonReward->SetText(coins.GetFormattedQuantityAndIconInv(false, false));
    // The three conditions exclude each other, and `completed` decides first: a row marked
    // rewarded but not completed still shows the uncompleted group.
    rootUncompleted->SetActive(!completed);
    rootCompleted->SetActive(completed && !rewarded);
    rootRewarded->SetActive(completed && rewarded);
}

void UIClaimRow::PlayRewardedSound() const {
    // Without a clip or an audio manager the claim simply stays silent.
    if (audioClipRewarded && AudioManager::instance)
        AudioManager::instance->oneShotSourceUI->PlayOnce(audioClipRewarded);
}

}  // namespace vantrel
