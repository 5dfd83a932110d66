#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIPause {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
