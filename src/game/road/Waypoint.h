#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class WaypointContainer;

/// A point of the road graph. Its node looks along the road.
class Waypoint : public Component {
public:
    std::vector<Ref<WaypointContainer>> containers;  ///< The stretches that it starts, ends or shapes.
    float width = 1;                                 ///< Metres from edge to edge.

    void Describe(Fields& fields) override;

    Vec3 position() const { return GetNode().Position(); }
    Vec3 floorPosition() const { return Flatten(position()); }

    /// The first stretch that joins the two.
    Ref<WaypointContainer> FindContainerWithOppositeExtremity(const Waypoint& other) const;
    /// The far ends of the stretches that end here, each once.
    std::vector<Ref<Waypoint>> GetNeighbourWaypoints() const;
};

}  // namespace vantrel
