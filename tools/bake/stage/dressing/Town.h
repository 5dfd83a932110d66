#pragma once

#include "tools/bake/stage/dressing/Scatter.h"
#include "tools/bake/stage/dressing/Signs.h"

namespace vantrel {

/// The houses of a stage, which line its roads.
struct Town {
    struct Frontage {
        std::vector<std::string> roads;
        std::optional<Vec4> between;  ///< From near (x, z) to near (x, z).
        PropRow::Side side = PropRow::Side::Both;
        Int2 storeys{2, 4};
        Vec2 gap;           ///< The least and the most metres between neighbours.
        float setback = 4;  ///< Metres from the road's edge.
        float shopShare = 0;

        void Describe(Fields& fields);
    };

    std::vector<Frontage> frontages;  ///< The earlier ones get the corners.
    std::vector<Area> squares;        ///< Nothing is built here.
    std::vector<Color> walls, roofs;
    std::vector<SignBoard> shops;

    void Describe(Fields& fields);

    /// Returns the outlines of the houses.
    std::vector<Outline> Build(const Site& site, Scenery& scenery, Scatter& scatter, Signs& signs) const;
};

}  // namespace vantrel
