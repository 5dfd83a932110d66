/*
 * Plays a click through the AudioManager's interface source when a button, toggle or dropdown
 * reports use. Controls that are not named are looked up from the parent node when the component
 * is enabled.
 */
#include "game/app/sound/ButtonSoundEffect.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "game/app/sound/AudioManager.h"

namespace vantrel {

REGISTER_TYPE(ButtonSoundEffect);

void ButtonSoundEffect::Describe(Fields& fields) {
    fields("clip", clip, Required);
    fields("_button", _button);
    fields("_toggle", _toggle);
    fields("_dropdown", _dropdown);
}

void ButtonSoundEffect::OnEnable() {
    const Ref<Node> parent = GetNode().Parent();
    if (!parent) return;
    if (!_button) _button = parent->InParents<Button>();
    if (!_toggle) _toggle = parent->InParents<Toggle>();
    // A dropdown is sought on the parent alone, while the button and toggle searches also go up
    // the tree.
    if (!_dropdown) _dropdown = parent->Get<Dropdown>();

    if (_button) Listen(_button->onClicked, &ButtonSoundEffect::PlayClip);
    if (_toggle) Listen(_toggle->onChanged, &ButtonSoundEffect::PlayClip);
    if (_dropdown) Listen(_dropdown->onChanged, &ButtonSoundEffect::PlayClip);
}

void ButtonSoundEffect::PlayClip() {
    // Without an AudioManager the click is skipped.
    if (AudioManager::instance) AudioManager::instance->oneShotSourceUI->PlayOnce(clip);
}

}  // namespace vantrel
