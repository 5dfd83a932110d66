#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIMissionPanelFull {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
