#pragma once

#include "tools/bake/stage/dressing/Scatter.h"

namespace vantrel {

/// All that stands on a stage.
struct Dressing {
    /// A pose that the atlas gives a name to.
    struct Place {
        Vec2 at;
        float yaw = 0;
        std::string road;  ///< With one, it is on that road near `at`, and `yaw` counts from the road's direction.
        float offset = 0;  ///< Metres to its right.

        void Describe(Fields& fields);
    };

    struct Result {
        std::vector<AuthoredObject> places;
        std::vector<GroundCover::Shade> shades;
        std::vector<Outline> buildings;
        Value treeKinds;
        Value props, grass = Value::List();  ///< Lists of nodes.
    };

    OrderedMap<std::string, Place> places;
    OrderedMap<std::string, PropKind> kinds;
    std::vector<PropGroup> props;
    std::vector<ParkingLotGenerator> parking;
    std::vector<PropRow> rows;
    std::vector<Area> clearings;  ///< The woods keep out of these.
    std::vector<TreeGenerator> woods;

    void Describe(Fields& fields);

    Result Apply(const Site& site, Scenery& scenery) const;
};

}  // namespace vantrel
