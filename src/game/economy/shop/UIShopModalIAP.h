/*
 * Only a pair of static events, shared by the whole program.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIShopModalIAP {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
