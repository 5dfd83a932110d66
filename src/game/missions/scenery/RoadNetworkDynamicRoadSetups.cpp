/*
 * Looks up a stage's optional road layouts by name and switches each one as a whole, roads and
 * road graph together. A layout has to be activated before its start or finish lane is searched
 * for, because the search passes over inactive nodes.
 */
#include "game/missions/scenery/RoadNetworkDynamicRoadSetups.h"

#include <algorithm>

#include "game/road/WaypointSystem.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/TrackMarkers.h"

namespace vantrel {
namespace {

using Setup = RoadNetworkDynamicRoadSetups::Setup;

// Goes through the roads in their listed order and takes the first lane found, so a later road
// with another lane of the same kind is ignored. Null if no road has one.
template <class Lane>
Ref<Lane> FindLane(const Setup& setup) {
    for (const Setup::Road& road : setup.roads) {
        if (const Ref<Lane> lane = road.obj->InChildren<Lane>()) return lane;
    }
    return nullptr;
}

}  // namespace

REGISTER_TYPE(RoadNetworkDynamicRoadSetups);

void Setup::Road::Describe(Fields& fields) {
    fields("obj", obj, Required);
}

void Setup::Describe(Fields& fields) {
    fields("name", name, Required);
    fields("roads", roads);
    fields("waypointSystem", waypointSystem, Required);
}

// Compares node identity: a child of a listed road does not count as contained.
bool Setup::ContainsRoad(const Node& road) const {
    return std::ranges::any_of(roads, [&](const Road& listed) { return listed.obj == &road; });
}

void Setup::SetActive(bool active) const {
    for (const Road& road : roads) road.obj->SetActive(active);
    waypointSystem->GetNode().SetActive(active);
}

Ref<StartLane> Setup::FindStartLane() const {
    return FindLane<StartLane>(*this);
}

Ref<FinishLane> Setup::FindFinishLane() const {
    return FindLane<FinishLane>(*this);
}

void RoadNetworkDynamicRoadSetups::Describe(Fields& fields) {
    fields("setups", setups);
}

// The match is exact, and the first of equal names wins. The pointer leads into `setups`, so it
// must not be kept across a change of that list.
const Setup* RoadNetworkDynamicRoadSetups::GetSetupWithName(std::string_view name) const {
    const auto found = std::ranges::find(setups, name, &Setup::name);
    return found == setups.end() ? nullptr : &*found;
}

bool RoadNetworkDynamicRoadSetups::IsRoadContainedInAnySetup(const Node& road) const {
    return std::ranges::any_of(setups, [&](const Setup& setup) { return setup.ContainsRoad(road); });
}

}  // namespace vantrel
