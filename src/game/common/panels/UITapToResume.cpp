#include "game/common/panels/UITapToResume.h"

#include "engine/audio/Audio.h"
#include "game/app/loading/SceneLoader.h"

namespace vantrel {

REGISTER_TYPE(UITapToResume);

void UITapToResume::Describe(Fields& fields) {
    fields("root", root, Required);
    fields.Method("OnButtonPressed", this, &UITapToResume::OnButtonPressed);
}

void UITapToResume::OnApplicationPause(bool isPaused) {
    if (isPaused) Pause();
}

void UITapToResume::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Pause();
}

void UITapToResume::OnDestroy() {
    // Nobody else would start the game again if its scene went while it was waiting.
    if (root && root->IsActiveSelf()) OnButtonPressed();
}

void UITapToResume::Pause() {
    // The loading screen would cover the prompt, and its fades wait for game time that would never come.
    if (Time::Scale() <= 0 || (SceneLoader::instance && SceneLoader::instance->IsBusy())) return;
    Audio::SetPaused(true);
    Time::SetScale(0);
    root->SetActive(true);
}

void UITapToResume::OnButtonPressed() {
    root->SetActive(false);
    Time::SetScale(1);
    Audio::SetPaused(false);
}

}  // namespace vantrel
