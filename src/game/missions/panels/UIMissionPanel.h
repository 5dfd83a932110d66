#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UIMissionPanel {
public:
    static inline Event<> onMissionPanelShow, onMissionPanelHide;
};

}  // namespace vantrel
