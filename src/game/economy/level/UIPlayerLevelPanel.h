#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIPlayerLevelPanel {
public:
    /// With whether it opens to consume pending experience.
    static inline Event<bool> onEnabled;
    static inline Event<> onDisabled;
};

}  // namespace vantrel
