#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Button;
class Dropdown;
class Sound;
class Toggle;

/// Gives a control its click. It goes on a child of the control, or names the control itself.
class ButtonSoundEffect : public Component {
public:
    std::shared_ptr<Sound> clip;

    void Describe(Fields& fields) override;
    void PlayClip();

private:
    void OnEnable() override;

    Ref<Button> _button;
    Ref<Toggle> _toggle;
    Ref<Dropdown> _dropdown;
};

}  // namespace vantrel
