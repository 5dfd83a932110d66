/*
 * Shows and hides interface nodes by the events of the mission. One component makes its group
 * invisible when enabled and fades it in at the first of two events; the other switches its node
 * off at a failure or a finish, as its flags allow.
 */
#include "game/missions/display/MissionVisibility.h"

#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(UIMissionStartFade);
REGISTER_TYPE(UIMissionDisableOnEvents);

Ref<FadeGroup> UIMissionStartFade::GetCanvasGroup() const {
    return Get<FadeGroup>();
}

void UIMissionStartFade::OnEnable() {
    if (const Ref<FadeGroup> group = GetCanvasGroup()) group->alpha = 0;
    Listen(MissionManager::onMissionIntroFinished, &UIMissionStartFade::DoFade);
    Listen(MissionManager::onMissionStarted, &UIMissionStartFade::DoFade);
}

void UIMissionStartFade::DoFade() {
    const Ref<FadeGroup> group = GetCanvasGroup();
    // Both events can come in one mission. Once the first has raised the alpha, the second must
    // not start the fade again.
    if (!group || !IsClose(group->alpha, 0)) return;
    Tween::StopAll(*group);
    Tween::Fade(*group, 1, 0.7f);
}

void UIMissionDisableOnEvents::Describe(Fields& fields) {
    fields("disableOnFail", disableOnFail);
    fields("disableOnFinish", disableOnFinish);
}

void UIMissionDisableOnEvents::OnEnable() {
    Listen(MissionManager::onMissionFailed, [this] {
        if (disableOnFail) GetNode().SetActive(false);
    });
    Listen(MissionManager::onMissionFinished, [this] {
        if (disableOnFinish) GetNode().SetActive(false);
    });
}

}  // namespace vantrel
