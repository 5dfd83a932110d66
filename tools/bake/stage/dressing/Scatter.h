#pragma once

#include "engine/math/Random.h"
#include "tools/bake/stage/Scenery.h"
#include "tools/bake/stage/land/GroundCover.h"

namespace vantrel {

/// The finished ground and roads, on which everything else stands.
struct Site {
    AuthoredTerrain& terrain;
    const RoadNetwork& network;
    const RoadField& roadField;
    Surfaces surfaces;
    float waterLevel;
};

struct PropKind {
    std::string path;  ///< Its template.
    /// Most props are only drawn, by the terrain. One that moves or breaks needs a node.
    bool isNode = false;
    bool isCulled = true;  ///< A node that joins the culling grid.
    bool floats = false;
    bool tilts = false;   ///< A node that leans with the slope of its row.
    float radius = 0.5f;  ///< The room that it needs. 0 is for the pieces of a fence, which touch.
    Vec3 solid;           ///< The size of a box that stands on its origin and stops cars.
    Vec3 cameraBox;       ///< The same for a box that only the cameras keep out of, as they do out of solids.
    Vec2 shade;           ///< Radius and height.
    Vec2 scale{1};        ///< The least and the most.
    std::vector<Color> tints;
    RoadNetworkSnapObjectToTerrain snap;
    std::optional<RoadNetworkObjectSplatTerrain> splat;

    void Describe(Fields& fields);
};

/// Props that are placed by hand: one, a straight row of one kind, or several kinds side by side.
struct PropGroup {
    std::vector<std::string> kinds;
    Vec2 at;
    float yaw = 0;
    float lift = 0;
    bool isOnRoad = false;  ///< Without it, one that stands on a lane fails the bake.
    /// Its props, which must be nodes, are gone in every mission but free roam.
    bool isFreeRoamOnly = false;
    PrefabArray row;
    std::optional<LayoutChildren> layout;

    void Describe(Fields& fields);
};

/// Props along a road or a line. Those that would be in the way are left out. Each faces the way that the traffic on
/// its side goes, with the road to its left.
struct PropRow {
    enum class Side { Both, Left, Right };
    enum class Within { Anywhere, Town, Country };

    std::vector<std::string> kinds;  ///< Picked at random.
    std::vector<std::string> roads;
    std::optional<Vec4> between;  ///< From near (x, z) to near (x, z).
    Side side = Side::Both;
    Within within = Within::Anywhere;
    float offset = 2;      ///< Metres beyond the road's edge.
    float bendRadius = 0;  ///< Above 0, only outside the bends that are tighter than this.
    std::vector<Corner> line;
    float jitter = 0;  ///< Metres. With any, the props are also turned at random.
    float chance = 1;
    PrefabSpline spline;

    void Describe(Fields& fields);
};

/// The lines `offset` metres beyond a road's edges, each running with the traffic on its side.
std::vector<CenterLine> LinesBeside(const Road& road, const std::optional<Vec4>& between, PropRow::Side side,
                                    float offset);

/// Scatters props at random, around a point or over a habitat.
struct TreeGenerator {
    enum class GenerationMode { Radius, Mask };

    GenerationMode mode = GenerationMode::Radius;
    int seed = 12345;
    int count = 3;  ///< Attempts.
    std::vector<std::string> prefabs;
    Vec2 at;
    float radius = 10;
    Habitat terrainMask;
    float terrainMaskThreshold = 0.5f;
    bool randomScale = false;  ///< On top of the kind's own.
    float scaleMin = 0.8f, scaleMax = 1.2f;
    float offsetY = 0;
    float minTerrainTilt = 0, maxTerrainTilt = 30;
    bool avoidRoads = true;
    float avoidRoadRadius = 5;
    float maxRoadDistance = 1000;
    bool avoidClearings = true;

    void Describe(Fields& fields);
};

/// Parking bays in one row or two, starting at a point and running to its right.
struct ParkingLotGenerator {
    enum class TipoFila { Simple, Doble };

    Vec2 at;
    float yaw = 0;
    TipoFila filas = TipoFila::Simple;
    int numeroDePlazas = 6;
    float anchuraPlaza = 2.5f, profundidadPlaza = 5;
    float angulo = 90;
    float anchuraLinea = 0.15f;
    bool lineaFrontal = true, lineaTrasera = true, lineaCentral = true;
    std::vector<std::string> cars;
    float occupancy = 0.6f;

    void Describe(Fields& fields);
};

/// Places props so that none stands in another, in the water or on a lane. What comes first has the right of way.
class Scatter {
public:
    /// The priority of what is placed by hand, which may stand as close as it likes.
    static constexpr int BY_HAND = 1000;

    Scatter(const Site& site, const OrderedMap<std::string, PropKind>& kinds, Scenery& scenery);

    /// Keeps later props out of a circle. False, and nothing is claimed, when it is taken.
    bool Claim(Vec2 place, float radius, int priority = 0);
    void AddShade(const GroundCover::Shade& shade) { _shades.push_back(shade); }

    void Add(const PropGroup& group);
    void Add(const PropRow& row);
    void Add(const TreeGenerator& generator, std::span<const Area> clearings);
    void Add(const ParkingLotGenerator& lot);

    const std::vector<GroundCover::Shade>& Shades() const { return _shades; }
    /// For the terrain, whose field has been given the trees.
    Value TreeKinds() const { return WriteValue(_treeKinds); }
    /// Those that only free roam has hang under one node of their own, which a mission switches off.
    Value Nodes() const;

private:
    const PropKind& Kind(const std::string& name) const;
    const std::string& Pick(const std::vector<std::string>& names);
    void AddAlong(const PropRow& row, const CenterLine& line);
    bool IsFree(const PropKind& kind, Vec2 place, float margin) const;
    void Place(const std::string& kindName, AuthoredObject object, float lift = 0, bool isFreeRoamOnly = false);

    const Site& _site;
    const OrderedMap<std::string, PropKind>& _kinds;
    Scenery& _scenery;
    Random _random;
    std::map<std::pair<int, int>, std::vector<StageBuilderOverlapChecker>> _claims;
    std::vector<GroundCover::Shade> _shades;
    std::vector<std::string> _treeKinds;
    Value _nodes = Value::List(), _freeRoamNodes = Value::List();
};

}  // namespace vantrel
