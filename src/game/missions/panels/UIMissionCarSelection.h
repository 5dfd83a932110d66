#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIMissionCarSelection {
public:
    /// With the car's ident.
    static inline Event<const std::string&> onCarChanged;
};

}  // namespace vantrel
