/*
 * Holds two static events that listeners can follow without an instance.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIRewards {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
