/*
 * Passes a tap on, if the button is usable, to the code listeners first and then to the described
 * calls.
 */
#include "engine/ui/controls/Button.h"

namespace vantrel {

REGISTER_TYPE(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", onClick);
    fields.Method("Click", this, &Button::Click);
}

void Button::Click() {
    if (!IsUsable()) return;
    onClicked();
    onClick();
}

}  // namespace vantrel
