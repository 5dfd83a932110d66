#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UISideMission {
public:
    /// The panel has begun to show an attempt, and has gone again.
    static inline Event<> onShow, onHide;
};

}  // namespace vantrel
