#pragma once

#include "engine/ui/controls/Control.h"

namespace vantrel {

class Button : public Control, public TapHandler {
public:
    /// Before `onClick`, which may well switch the listeners off.
    Event<> onClicked;
    Calls onClick;

    void Describe(Fields& fields) override;

    /// What a tap does. Nothing happens while the button is not usable.
    void Click();
    void OnTap(const PointerState&) override { Click(); }
};

}  // namespace vantrel
