/*
 * Shared static events let code follow the cart checkout without holding an instance.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class GarageCustomizeCartCheckout {
public:
    static inline Event<> onEnabled, onDisabled;
    static inline Event<> onCheckoutFinished, onCheckoutCancelled;
};

}  // namespace vantrel
