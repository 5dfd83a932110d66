/*
 * Shows the charge of the player's nitro, as a gauge with a figure or as the figure alone. Both
 * displays take the nitro from the player's car when a mission is initialized and do nothing
 * before that, then poll it on each frame. They are fully opaque while the nitro is full or in use
 * and faint otherwise.
 */
#include "game/driving/display/CarUINitro.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/app/sound/AudioManager.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/missions/MissionManager.h"
#include "game/missions/panels/UIMissionPanel.h"

namespace vantrel {
namespace {

std::string Percentage(float fill) {
    // The fill is a share from 0 to 1, rounded to whole percent: 0.426 reads as 43.
    return std::to_string(RoundToInt(fill * 100)) + "<size=80%>%</size>";
}

}  // namespace

REGISTER_TYPE(CarUINitro);
REGISTER_TYPE(CarUINitroFill);

void CarUINitro::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("fillImage", fillImage, Required);
    fields("fillText", fillText, Required);
    fields("canvasGroup", canvasGroup, Required);
    fields("onFillAnimation", onFillAnimation, Required);
    fields("onFillAudioClip", onFillAudioClip);
    fields.Method("OnMissionTriggerEntered", this, &CarUINitro::OnMissionTriggerEntered);
}

void CarUINitro::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarUINitro::OnMissionInitialized);
    Listen(UIMissionPanel::onMissionPanelShow, [this] { root->SetActive(false); });
    Listen(UIMissionPanel::onMissionPanelHide, [this] { root->SetActive(true); });
}

void CarUINitro::OnMissionInitialized() {
    if (!CarPhysics::player) return;
    _nitro = CarPhysics::player->GetNitro();
    // Switches off this component's own node and not root, so the mission panel's hide event,
    // which only activates root, does not undo it.
    if (!_nitro->IsNitroAvailable()) GetNode().SetActive(false);
}

void CarUINitro::OnFrame() {
    if (!_nitro) return;
    const float fill = _nitro->GetNitroFill();
    fillImage->fillAmount = fill;
    fillText->SetText(Percentage(fill));
    // True only on the frame in which the charge reaches full, since later frames have an equal
    // _lastFill. That field starts at 1, so a car that begins with a full charge sets off no
    // animation or sound.
    if (fill >= 1 && fill > _lastFill) {
        onFillAnimation->SetActive(true);
        if (AudioManager::instance) AudioManager::instance->oneShotSourceUI->PlayOnce(onFillAudioClip);
    }
    // Has to follow the comparison above, which needs the fill of the previous frame.
    _lastFill = fill;
    canvasGroup->alpha = fill >= 1 || _nitro->IsNitroEnabled() ? 1 : 0.3f;
}

void CarUINitroFill::Describe(Fields& fields) {
    fields("fillText", fillText, Required);
    fields("canvasGroup", canvasGroup, Required);
}

void CarUINitroFill::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarUINitroFill::OnMissionInitialized);
}

void CarUINitroFill::OnMissionInitialized() {
    if (!CarPhysics::player) return;
    _nitro = CarPhysics::player->GetNitro();
    _available = _nitro->IsNitroAvailable();
}

void CarUINitroFill::OnFrame() {
    if (!_nitro) return;
    // A car without nitro keeps this figure on screen, at 0 and faint, instead of hiding it as the
    // gauge does.
    const float fill = _available ? _nitro->GetNitroFill() : 0;
    fillText->SetText(Percentage(fill));
    canvasGroup->alpha = _available && (fill >= 1 || _nitro->IsNitroEnabled()) ? 1 : 0.5f;
}

}  // namespace vantrel
