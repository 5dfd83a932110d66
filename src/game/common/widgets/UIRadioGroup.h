#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Graphic;
class UIRadioButton;

/// Buttons of which one is selected: the first, to begin with.
class UIRadioGroup : public Component {
public:
    Event<UIRadioButton&> onRadioButtonSelected;

    std::vector<Ref<UIRadioButton>> buttons;
    Color unselectedBackgroundColor = Color::BLACK, unselectedForegroundColor = Color::WHITE;
    Color selectedBackgroundColor = Color::WHITE, selectedForegroundColor = Color::BLACK;

    void Describe(Fields& fields) override;
    void SetButtonSelected(UIRadioButton& button);

private:
    void OnStart() override;
};

/// Goes on a node with a `Button`.
class UIRadioButton : public Component {
public:
    std::vector<Ref<Graphic>> backgroundGraphics, foregroundGraphics;
    Ref<UIRadioGroup> group;  ///< Set by the group.

    void Describe(Fields& fields) override;
    void SetColor(Color background, Color foreground);

private:
    void OnEnable() override;
};

/// Shows a page while its tab is the selected one.
class UIRadioActivator : public Component {
public:
    Ref<UIRadioGroup> targetRadioGroup;
    Ref<UIRadioButton> targetRadioButton;
    Ref<Node> objectToActivate;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace vantrel
