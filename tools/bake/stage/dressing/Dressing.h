#pragma once

#include "tools/bake/stage/dressing/Grass.h"
#include "tools/bake/stage/dressing/Stunt.h"
#include "tools/bake/stage/dressing/Town.h"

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

    /// A sign on two legs, or without them on a wall. It is read by somebody who looks along `place`.
    struct Signpost {
        Place place;
        SignBoard board;
        float width = 6;
        float lift = 2.5f;  ///< Metres to its lower edge.
        bool hasLegs = true;

        void Describe(Fields& fields);
    };

    /// Paint on level paving.
    struct Marking {
        std::vector<Corner> line;
        std::optional<Vec3> circle;  ///< x, z and radius.
        float width = 0.3f;
        float dash = 0;  ///< The length of its dashes and gaps; 0 for none.
        Color color{0.92f, 0.92f, 0.89f};
        int count = 1;  ///< Copies in all, each `step` on.
        Vec2 step;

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
    Town town;
    OrderedMap<std::string, Stunt> stunts;
    std::vector<Signpost> signposts;
    std::vector<Marking> markings;
    std::vector<PropGroup> props;
    std::vector<ParkingLotGenerator> parking;
    std::vector<PropRow> rows;
    std::vector<Area> clearings;  ///< The woods keep out of these.
    std::vector<TreeGenerator> woods;
    std::vector<MobileGrassSystem> grass;

    void Describe(Fields& fields);

    Result Apply(const Site& site, Scenery& scenery, Signs& signs) const;
};

}  // namespace vantrel
