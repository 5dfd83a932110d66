#include "tools/bake/stage/dressing/Dressing.h"

namespace vantrel {
namespace {

AuthoredObject Locate(const std::string& name, const Dressing::Place& place, const Site& site) {
    AuthoredObject object{name, AtHeight(place.at, 0), AroundAxis(UP, place.yaw)};
    if (!place.road.empty()) {
        const CenterLine& line = site.network.Named(place.road).line;
        const float distance = line.Nearest(place.at);
        object.position = line.At(distance);
        object.rotation *= LookRotation(line.DirectionAt(distance));
    }
    object.position += object.rotation * RIGHT * place.offset;
    RoadNetworkSnapObjectToTerrain().SnapToTerrain(object, site.surfaces);
    return object;
}

}  // namespace

void Dressing::Place::Describe(Fields& fields) {
    fields("at", at);
    fields("yaw", yaw);
    fields("road", road);
    fields("offset", offset);
}

void Dressing::Describe(Fields& fields) {
    fields("places", places);
    fields("kinds", kinds);
    fields("props", props);
    fields("parking", parking);
    fields("rows", rows);
    fields("clearings", clearings);
    fields("woods", woods);
}

Dressing::Result Dressing::Apply(const Site& site, Scenery& scenery) const {
    Result result;
    for (const auto& [name, place] : places) result.places.push_back(Locate(name, place, site));

    Scatter scatter(site, kinds, scenery);
    for (const PropGroup& group : props) scatter.Add(group);
    for (const ParkingLotGenerator& lot : parking) scatter.Add(lot);
    for (const PropRow& row : rows) scatter.Add(row);
    for (const TreeGenerator& wood : woods) scatter.Add(wood, clearings);

    result.shades = scatter.Shades();
    result.treeKinds = scatter.TreeKinds();
    result.props = scatter.Nodes();
    return result;
}

}  // namespace vantrel
