/*
 * Holds one program-wide event that other code can raise or listen to.
 */
#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class GarageDecalCameraControls {
public:
    static inline Event<> OnCameraChanged;
};

}  // namespace vantrel
