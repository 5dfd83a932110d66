#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class WaypointNavigator;
struct WaypointPath;

/// Follows the player's car along a path and colours what lies ahead on the minimap. A path between only two places
/// is found anew once the car has left it for a while.
class WaypointNavigatorTarget : public Component {
public:
    Ref<WaypointNavigator> navPath;
    float autoPathDistance = 20;  ///< Metres.
    float autoPathTime = 2;       ///< Seconds.

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    void Follow(WaypointPath& path);
    bool IsNearestRoadOn(const WaypointPath& path) const;

    float _elapsedWrongPath = 0;
};

}  // namespace vantrel
