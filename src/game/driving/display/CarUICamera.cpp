/*
 * Hides part of the driving display while a panel is open: the camera's root gives way to the
 * currency reward and the rear view's root to the mission panel. Both react to show and hide
 * events alone, and nothing is polled.
 */
#include "game/driving/display/CarUICamera.h"

#include "game/economy/rewards/UICurrencyRewardPanel.h"
#include "game/missions/panels/UIMissionPanel.h"

namespace vantrel {

REGISTER_TYPE(CarUICamera);
REGISTER_TYPE(CarUIRearView);

void CarUICamera::Describe(Fields& fields) {
    fields("root", root, Required);
}

void CarUICamera::OnEnable() {
    Listen(UICurrencyRewardPanel::onShow, [this] { root->SetActive(false); });
    Listen(UICurrencyRewardPanel::onHide, [this] { root->SetActive(true); });
}

void CarUIRearView::Describe(Fields& fields) {
    fields("root", root, Required);
}

void CarUIRearView::OnEnable() {
    Listen(UIMissionPanel::onMissionPanelShow, [this] { root->SetActive(false); });
    Listen(UIMissionPanel::onMissionPanelHide, [this] { root->SetActive(true); });
}

}  // namespace vantrel
