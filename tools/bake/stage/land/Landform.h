#pragma once

#include "tools/bake/stage/authoring/TerrainTools.h"
#include "tools/bake/stage/roads/RoadNetwork.h"

namespace vantrel {

class Scenery;

struct LakeDesign {
    Area shore;
    std::vector<Area> islands;
    float level = 10;
    float depth = 8;
    std::string material = "materials/stage/Water.yaml";
    RoadNetworkWaterMeshPostBuild bed;

    void Describe(Fields& fields);

    /// The rectangle of its surface.
    Rect Extent() const { return {shore.box.min - 30.f, shore.box.max + 30.f}; }
};

/// The lie of the land before any road is built. The terrain is a square about the origin, with its floor at height 0.
struct Landform {
    struct Hill {
        Vec2 at;
        Vec2 radius{100};
        float height = 20;
        float roughness = 0.2f;  ///< 1 is all ridges.

        void Describe(Fields& fields);
    };

    struct Plain {
        Area area;
        float height = 0;
        float blend = 80;     ///< Metres around it.
        bool isPond = false;  ///< The stage's scene lays water over it, which the map shows.

        void Describe(Fields& fields);
    };

    Vec3 size{2560, 400, 2560};
    int cells = 640;
    int seed = 1;
    float base = 15;    ///< The height of the lowlands.
    float rolling = 8;  ///< How far they rise and fall.
    std::vector<Hill> hills;
    std::vector<Plain> plains;
    std::optional<LakeDesign> lake;
    Area boundary;  ///< Cliffs stand around it, and behind them hills.
    float cliffHeight = 14;
    float rimHeight = 70;
    std::string heightTexture;  ///< A picture in content/ to take the place of all the shapes above.
    TerrainGenerator generator;
    TerrainHeightSmoother smoother;

    void Describe(Fields& fields);

    float HeightAt(Vec2 place) const;
    std::vector<Area> Ponds() const;
    Image PaintHeights() const;
    AuthoredTerrain MakeTerrain(std::string name, Image heights) const;

    /// Leads the ground up and down to the roads, and keeps it just under their paving.
    void Grade(AuthoredTerrain& terrain, const RoadNetwork& network, const RoadField& field, const Shape& bed) const;
    /// The wall in the cliffs, for a car that leaps.
    void AddBoundary(Scenery& scenery) const;
};

}  // namespace vantrel
