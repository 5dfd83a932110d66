/*
 * Two static events, raised and followed without needing an instance.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIShopIAP {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
