/*
 * Keeps one button coloured as selected and tells listeners which it is. A click goes from the
 * button to its group, which recolours the buttons and raises its event; each activator then
 * compares the selected button with its own and shows or hides its object.
 */
#include "game/common/widgets/UIRadioGroup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"

namespace vantrel {

REGISTER_TYPE(UIRadioGroup);
REGISTER_TYPE(UIRadioButton);
REGISTER_TYPE(UIRadioActivator);

void UIRadioGroup::Describe(Fields& fields) {
    fields("buttons", buttons);
    fields("unselectedBackgroundColor", unselectedBackgroundColor);
    fields("unselectedForegroundColor", unselectedForegroundColor);
    fields("selectedBackgroundColor", selectedBackgroundColor);
    fields("selectedForegroundColor", selectedForegroundColor);
}

void UIRadioGroup::OnStart() {
    // A button ignores clicks until it has its group.
    for (const Ref<UIRadioButton>& button : buttons) button->group = this;
    // Takes the same path as a click, so activators that already listen are set by it too.
    if (!buttons.empty()) SetButtonSelected(*buttons.front());
}

void UIRadioGroup::SetButtonSelected(UIRadioButton& button) {
    // Resetting all of them first means that the previous selection need not be remembered.
    // Selecting the same button twice raises the event twice.
    for (const Ref<UIRadioButton>& other : buttons)
        other->SetColor(unselectedBackgroundColor, unselectedForegroundColor);
    button.SetColor(selectedBackgroundColor, selectedForegroundColor);
    onRadioButtonSelected(button);
}

void UIRadioButton::Describe(Fields& fields) {
    fields("backgroundGraphics", backgroundGraphics);
    fields("foregroundGraphics", foregroundGraphics);
}

void UIRadioButton::OnEnable() {
    Listen(Get<Button>()->onClicked, [this] {
        if (group) group->SetButtonSelected(*this);
    });
}

void UIRadioButton::SetColor(Color background, Color foreground) {
    for (const Ref<Graphic>& graphic : backgroundGraphics) graphic->color = background;
    for (const Ref<Graphic>& graphic : foregroundGraphics) graphic->color = foreground;
}

void UIRadioActivator::Describe(Fields& fields) {
    fields("targetRadioGroup", targetRadioGroup, Required);
    fields("targetRadioButton", targetRadioButton, Required);
    fields("objectToActivate", objectToActivate, Required);
}

void UIRadioActivator::OnEnable() {
    // Nothing is read on enabling, so the object keeps its state until the next selection is
    // raised.
    Listen(targetRadioGroup->onRadioButtonSelected,
           [this](UIRadioButton& selected) { objectToActivate->SetActive(targetRadioButton == &selected); });
}

}  // namespace vantrel
