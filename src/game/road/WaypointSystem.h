#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Waypoint;

/// The road graph of a stage.
class WaypointSystem : public Component {
public:
    static inline Ref<WaypointSystem> instance;

    std::vector<Ref<Waypoint>> waypoints;

    void Describe(Fields& fields) override;

    /// The first of equals; empty without waypoints.
    Ref<Waypoint> GetNearestWaypoint(Vec3 position) const;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace vantrel
