#pragma once

#include "engine/core/OrderedMap.h"
#include "tools/bake/stage/authoring/RoadNetworkTools.h"

namespace vantrel {

/// A closed outline on the map, written as corners [x, z] or [x, z, rounding].
struct Area {
    Outline outline;
    Rect box;

    Area() = default;
    explicit Area(Outline points);

    bool empty() const { return outline.empty(); }
    /// Negative inside. Beyond `reach` it is only too large.
    float DistanceTo(Vec2 place, float reach = 1000) const;
    bool Contains(Vec2 place) const { return DistanceTo(place, 0) < 0; }
};

DECLARE_CODEC(Area);

/// What a kind of road looks like, and the limits that it is held to.
struct RoadStyle {
    enum class Middle { None, Dashed, Double };

    float width = 9;
    int lanes = 2;           ///< Of both directions together.
    float margin = 0.5f;     ///< Metres between the outer lanes and the edges.
    float trafficSpeed = 0;  ///< Km/h; 0 keeps the traffic off.
    float minRadius = 18;
    float maxGrade = 0.14f;

    std::string surface = "surfaces/Asphalt.yaml";
    std::string texture = "textures/stage/Asphalt.png";
    Color color{0.36f, 0.36f, 0.38f};
    Color shoulder{0.55f, 0.51f, 0.43f}, verge{0.45f, 0.5f, 0.27f};
    Middle middle = Middle::Dashed;
    Color middleColor{0.93f, 0.93f, 0.9f};
    bool hasEdgeLines = true;
    float lineWidth = 0.16f;
    float wear = 0.06f;  ///< How much darker the wheel tracks are.
    float slabSize = 0;  ///< Metres between joints; 0 for none.
    bool hasRails = false;
    std::optional<RoadNetworkRoadSplatTerrain> splat;

    float LaneWidth() const { return (width - 2 * margin) / static_cast<float>(lanes); }

    void Describe(Fields& fields);
};

struct RoadDesign {
    std::string style;
    std::string from, to;     ///< The junctions at its ends, if it has any.
    std::vector<Corner> via;  ///< [x, z, radius].
    bool isLoop = false;
    float followsGround = 1;    ///< At 0 it runs straight from one given height to the next.
    std::vector<Vec3> heights;  ///< [x, height, z] that it must pass.
    std::vector<Vec4> bridges;  ///< From (x, z) to (x, z).
    bool hasTraffic = true;
    bool isInGraph = true;  ///< Off, races and the minimap do not know it.

    void Describe(Fields& fields);
};

/// A level paved area. Roads may run into it and across it.
struct PadDesign {
    std::string style;
    Area area;
    float height = 0;

    void Describe(Fields& fields);
};

/// The one description that all that concerns a stage's roads is made from.
struct RoadPlan {
    OrderedMap<std::string, RoadStyle> styles;
    /// Roughly where each is. The first road that passes goes through; later ones end at it or cross it.
    OrderedMap<std::string, Vec2> junctions;
    OrderedMap<std::string, RoadDesign> roads;
    OrderedMap<std::string, PadDesign> pads;
    std::vector<Area> towns;  ///< Here roads have kerbs, pavements and crossings.
    std::string pavementStyle;
    Color bridgeColor{0.78f, 0.22f, 0.16f};

    void Describe(Fields& fields);

    const RoadStyle& Style(const std::string& name) const;
    /// Metres inside the nearest town; negative outside.
    float DepthInTown(Vec2 place) const;
};

}  // namespace vantrel
