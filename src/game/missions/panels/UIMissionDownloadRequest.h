#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIMissionDownloadRequest {
public:
    static inline Event<> onEnabled, onDisabled;
};

}  // namespace vantrel
