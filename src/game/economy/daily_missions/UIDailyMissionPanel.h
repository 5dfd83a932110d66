#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// What the garage asks of the panel of daily missions.
class UIDailyMissionPanel : public Component {
public:
    virtual void RefreshContainer() = 0;
};

}  // namespace vantrel
