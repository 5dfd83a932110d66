/*
 * Carries two static events and no state of its own.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIShopOfferIAP {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
