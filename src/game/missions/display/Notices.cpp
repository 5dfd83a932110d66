/*
 * Announces pick-ups, a full nitro, switched driving aids and penalties. Each notice starts to
 * listen when it is enabled; an event then sets the text, if the notice has one, and switches
 * `root` on. Most go through `Announce`, which restarts a notice that is still showing, while the
 * nitro message switches `root` on directly. Nothing here switches `root` off at the end.
 */
#include "game/missions/display/Notices.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/display/CarUIControlAssistance.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/missions/scenery/MissionPenaltyCollider.h"
#include "game/world/pick_ups/StageCurrencyReward.h"
#include "game/world/pick_ups/StageXPReward.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {

REGISTER_TYPE(UIItemFound);
REGISTER_TYPE(UINitroReadyMessage);
REGISTER_TYPE(UIDrivingAidActivationMessage);
REGISTER_TYPE(UITimeAttackPenalty);

void Notice::Announce() {
    // Switching on a node that is already on changes nothing, so it goes off first to make its
    // animation start over.
    root->SetActive(false);
    root->SetActive(true);
}

void UIItemFound::Describe(Fields& fields) {
    Notice::Describe(fields);
    fields("text", text, Required);
    fields("localizedString", localizedString, Required);
}

void UIItemFound::OnEnable() {
    Listen(StageCurrencyReward::onRewarded, [this](StageCurrencyReward& coin) {
        // The scene is the coin's own, so the count is right even when several scenes are loaded.
        const std::string& scene = coin.GetNode().GetScene()->Name();
        const StageCurrencyRewardManager& coins = StageCurrencyRewardManager::instance();
        ShowCount(coins.GetNumCollectedRewards(scene), coins.GetNumRegisteredRewards(scene));
    });
    Listen(StageXPReward::onRewarded, [this](StageXPReward& pickUp) {
        const auto stage = StageInventory::instance().GetStageBySceneName(pickUp.GetNode().GetScene()->Name());
        // A scene that belongs to no stage gives no notice.
        if (stage) ShowCount(stage->GetNumXPRewardsCollected(), static_cast<int>(stage->xpRewardIdents.size()));
    });
}

void UIItemFound::ShowCount(int found, int total) {
    // Three found out of ten are shown as the localized name, a colon and a smaller 3/10.
    text->SetText(Format::Text("{0}:   <size=80%>{1}/{2}</size>", localizedString.Get(), found, total));
    Announce();
}

void UINitroReadyMessage::Describe(Fields& fields) {
    Notice::Describe(fields);
    fields("text", text, Required);
    fields("localizedStringNitroReady", localizedStringNitroReady, Required);
}

void UINitroReadyMessage::OnEnable() {
    Listen(CarNitro::onNitroFilled, [this](CarNitro& nitro) {
        // The event is not tied to one car, so the nitro is compared by address with the player's.
        // Without this, a rival's full nitro would be announced as well.
        if (!CarPhysics::player || CarPhysics::player->GetNitro() != &nitro) return;
        text->SetText("<sprite name=Nitro> " + localizedStringNitroReady.Get());
        // Set directly and not through `Announce`, so a second filling does not restart a message
        // that is still up.
        root->SetActive(true);
    });
}

void UIDrivingAidActivationMessage::Describe(Fields& fields) {
    Notice::Describe(fields);
    fields("text", text, Required);
    fields("localizedLightsOn", localizedLightsOn, Required);
    fields("localizedLightsOff", localizedLightsOff, Required);
    fields("localizedTCOn", localizedTCOn, Required);
    fields("localizedTCOff", localizedTCOff, Required);
    fields("localizedABSOn", localizedABSOn, Required);
    fields("localizedABSOff", localizedABSOff, Required);
    fields("localizedESPOn", localizedESPOn, Required);
    fields("localizedESPOff", localizedESPOff, Required);
}

void UIDrivingAidActivationMessage::OnEnable() {
    ListenToSwitch(CarUIControlAssistance::onLightsChanged, localizedLightsOn, localizedLightsOff);
    ListenToSwitch(CarUIControlAssistance::onTCChanged, localizedTCOn, localizedTCOff);
    ListenToSwitch(CarUIControlAssistance::onABSChanged, localizedABSOn, localizedABSOff);
    ListenToSwitch(CarUIControlAssistance::onESPChanged, localizedESPOn, localizedESPOff);
}

void UIDrivingAidActivationMessage::ListenToSwitch(Event<bool>& changed, const LocalizedText& on,
                                                   const LocalizedText& off) {
    // Both texts are copied into the listener, so a change to the fields takes effect only when
    // the component is enabled again.
    Listen(changed, [this, on, off](bool isOn) {
        text->SetKey(isOn ? on : off);
        Announce();
    });
}

void UITimeAttackPenalty::OnEnable() {
    // There is no text to set, so the event goes straight to `Announce`. It has to be named
    // through this class, because C++ does not allow `&Notice::Announce` here for a protected
    // member.
    Listen(MissionPenaltyCollider::onPenalty, &UITimeAttackPenalty::Announce);
}

}  // namespace vantrel
