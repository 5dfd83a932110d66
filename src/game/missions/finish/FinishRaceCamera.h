#pragma once

#include "engine/core/Event.h"

namespace vantrel {

/// The cinematic after the finish line.
class FinishRaceCamera {
public:
    static inline Event<> onLastAnimationStarted;
};

}  // namespace vantrel
