/*
 * Holds static events, so raisers and listeners need no instance.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIRateUs {
public:
    static inline Event<> onRateUsRequested;
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
