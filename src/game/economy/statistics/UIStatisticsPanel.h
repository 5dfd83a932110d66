#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIStatisticsPanel {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
