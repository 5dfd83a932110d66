/*
 * Answers questions about the road graph from a waypoint's own list of stretches, asking each
 * stretch for its ends.
 */
#include "game/road/Waypoint.h"

#include "game/road/WaypointContainer.h"

namespace vantrel {

REGISTER_TYPE(Waypoint);

void Waypoint::Describe(Fields& fields) {
    fields("containers", containers);
    fields("width", width);
}

Ref<WaypointContainer> Waypoint::FindContainerWithOppositeExtremity(const Waypoint& other) const {
    for (const Ref<WaypointContainer>& container : containers) {
        if (container->AreExtremeties(*this, other)) return container;
    }
    return nullptr;
}

std::vector<Ref<Waypoint>> Waypoint::GetNeighbourWaypoints() const {
    std::vector<Ref<Waypoint>> neighbours;
    for (const Ref<WaypointContainer>& container : containers) {
        const Ref<Waypoint> opposite = container->GetOppositeExtremity(*this);
        // A stretch that this point merely shapes yields no opposite end and is skipped. Two
        // stretches leading to the same waypoint add it once, in the order of `containers`.
        if (opposite && std::ranges::count(neighbours, opposite) == 0) neighbours.push_back(opposite);
    }
    return neighbours;
}

}  // namespace vantrel
