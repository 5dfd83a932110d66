/*
 * Turns the countdown events of the mission manager into text and sound. Both kinds of countdown
 * share the text. A race switches on one long recording, while a drag race plays a clip for each
 * count.
 */
#include "game/missions/intro/UIRaceCountdown.h"

#include "engine/anim/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Label.h"
#include "game/app/sound/AudioManager.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

// In a countdown from 9, the counts 9 to 7 pass unnoticed, 6 starts the recording, 3 to 1 show as
// digits and 0 shows the go text.
constexpr int FIRST_SHOWN = 3, FIRST_SOUNDED = 6;

}  // namespace

REGISTER_TYPE(UIRaceCountdown);

void UIRaceCountdown::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("fullAudioSource", fullAudioSource, Required);
    fields("readyAudioClip", readyAudioClip, Required);
    fields("goAudioClip", goAudioClip, Required);
    fields("text", text, Required);
    fields("goText", goText, Required);
}

void UIRaceCountdown::OnEnable() {
    Listen(MissionManager::onMissionRaceCountdownChanged, &UIRaceCountdown::OnRaceCount);
    Listen(MissionManager::onMissionDragCountdownChanged, &UIRaceCountdown::OnDragCount);
}

void UIRaceCountdown::OnRaceCount(int count) {
    DoText(count);
    if (count <= FIRST_SOUNDED) fullAudioSource->SetEnabled(true);
}

void UIRaceCountdown::OnDragCount(int count) {
    DoText(count);
    // The counts 3, 2 and 1 play the ready clip, and 0 plays the other.
    if (count <= FIRST_SHOWN)
        AudioManager::instance->oneShotSourceUI->PlayOnce(count > 0 ? readyAudioClip : goAudioClip);
}

void UIRaceCountdown::DoText(int count) {
    Node& node = text->GetNode();
    // The label and its node carry separate tweens. One left from the last count would work
    // against the values set below.
    Tween::StopAll(*text);
    Tween::StopAll(node);
    if (count > FIRST_SHOWN) return;
    if (count > 0) {
        // Only these counts switch the root on. The go text relies on one of them having come
        // first, as `OnStart` hides the root.
        root->SetActive(true);
        text->SetText(std::to_string(count));
        node.SetLocalScale(Vec3(1));
        text->SetAlpha(1);
        Tween::Scale(node, Vec3(1.3f), 1);
        Tween::Fade(*text, 0, 1);
        return;
    }
    text->SetKey(goText);
    node.SetLocalScale(Vec3(0));
    text->SetAlpha(0);
    Tween::Scale(node, Vec3(1), 0.3f);
    // The series takes 0.3 + 0.5 + 0.2 + 0.2 = 1.2 seconds. The scaling above runs beside its
    // first step.
    Tween::Series(*text)
        .Then(Tween::Fade(*text, 1, 0.3f))
        .Pause(0.5f)
        .Then(Tween::Scale(node, Vec3(2), 0.2f))
        .Then(Tween::Fade(*text, 0, 0.2f));
}

}  // namespace vantrel
