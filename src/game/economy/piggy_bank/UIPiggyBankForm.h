/*
 * Offers two static events that listeners can use without a form.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIPiggyBankForm {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
