#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class UIContentSprite;
class UIFullsceenPanel;

/// The stage's map in the pause menu.
class UIMapPanel : public Component {
public:
    Ref<UIFullsceenPanel> fullscreenPanel;
    Ref<UIContentSprite> picture;

    void Describe(Fields& fields) override;

    void ShowFullscreenButtons(bool show);

private:
    void OnStart() override;
};

}  // namespace vantrel
