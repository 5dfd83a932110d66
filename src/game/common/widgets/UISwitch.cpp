/*
 * Shows one of two nodes to match a toggle, at each change and once on enabling, as the change
 * event alone would not set the first look.
 */
#include "game/common/widgets/UISwitch.h"

#include "engine/ui/controls/Toggle.h"

namespace vantrel {

REGISTER_TYPE(UISwitch);

void UISwitch::Describe(Fields& fields) {
    fields("toggle", toggle, Required);
    fields("onRoot", onRoot, Required);
    fields("offRoot", offRoot, Required);
}

void UISwitch::OnEnable() {
    Listen(toggle->onChanged, &UISwitch::Refresh);
    Refresh();
}

void UISwitch::Refresh() {
    onRoot->SetActive(toggle->IsOn());
    offRoot->SetActive(!toggle->IsOn());
}

}  // namespace vantrel
