#pragma once

#include <deque>
#include <functional>

#include "engine/render/terrain/HeightField.h"
#include "tools/bake/stage/roads/RoadDesign.h"

namespace vantrel {

class RoadGraph;

/// Distances along a road.
struct Span {
    float from = 0, to = 0;

    bool Contains(float distance, float margin = 0) const { return distance > from - margin && distance < to + margin; }
};

bool IsWithin(const std::vector<Span>& spans, float distance, float margin = 0);

struct Road {
    struct Stop {
        float distance;
        int junction;  ///< -1 at a dead end.
    };

    std::string name;
    RoadDesign design;
    RoadStyle style;
    CenterLine line;
    std::vector<Stop> stops;  ///< In order.
    std::vector<Span> bridges;
    std::vector<Span> gaps;                   ///< Where it lies in a junction of a road that goes through.
    std::array<std::vector<Span>, 2> mouths;  ///< Where others join it: on the left and on the right.
    std::vector<float> seams;                 ///< Where a junction needs it to have a row of vertices.

    float HalfWidth() const { return style.width / 2; }
    /// `side` is -1 for the left and 1 for the right.
    Vec3 EdgeAt(float distance, float side, float beyond = 0) const;
    /// Whether that side has a verge or a pavement there.
    bool HasSide(float distance, float side, float margin = 0) const;
    /// Throws, naming the road and the place.
    [[noreturn]] void Fail(float distance, std::string_view problem) const;
};

/// Where a side road widens into the road that goes through a junction.
struct Mouth {
    struct Flank {
        float corner, end;        ///< Along the through road: where the edges would meet, and where the curve does.
        std::vector<Vec3> curve;  ///< From the side road's edge to the through road's.
    };

    const Road *through, *arm;
    float side;      ///< Of the through road.
    float distance;  ///< Along the arm, where its own surface begins.
    float away;      ///< 1 when the arm's distances grow away from the junction, else -1.
    std::array<Flank, 2> flanks;
};

struct Junction {
    std::string name;
    Vec3 position;
    Road* through = nullptr;
    float distance = 0;  ///< Along the through road.
};

/// The roads of a plan, laid over the ground and joined. Throws `DataError` for a plan that breaks a road rule.
class RoadNetwork {
public:
    using Heights = std::function<float(Vec2 place)>;

    const RoadPlan& plan;
    std::deque<Road> roads;
    std::vector<Junction> junctions;
    std::vector<Mouth> mouths;

    RoadNetwork(const RoadPlan& roadPlan, const Heights& ground);
    RoadNetwork(const RoadNetwork&) = delete;

    const Road& Named(const std::string& name) const;
    bool IsOnPad(Vec2 place, float margin = 0) const;
    void FillGraph(RoadGraph& graph) const;

private:
    Junction& JunctionNamed(const Road& road, const std::string& name);
    void Trace(Road& road);
    void FindStops(Road& road);
    void SetHeights(Road& road, const Heights& ground);
    void OpenMouth(Road& arm, const Road::Stop& stop, float away);

    void CheckShape(const Road& road) const;
    void CheckStretches() const;
    void CheckCrossings() const;
};

/// How far each place of a square is from the nearest paving, and how high that lies.
class RoadField {
public:
    /// Metres. What is further away reads as this.
    static constexpr float REACH = 44;

    RoadField(const RoadNetwork& network, float size);

    /// Negative on any paving.
    float ClearanceAt(Vec2 place) const { return std::min(LaneClearanceAt(place), BedDistanceAt(place)); }
    /// Negative on a road or in a junction, but not on the rest of a pad.
    float LaneClearanceAt(Vec2 place) const { return Sample(_clearance, place); }
    /// These two leave out bridges, which do not shape the ground.
    float BedDistanceAt(Vec2 place) const { return Sample(_bedDistance, place); }
    float BedHeightAt(Vec2 place) const { return Sample(_bedHeight, place); }

private:
    enum class Paving { Lane, Bed, Both };

    /// `measure` gives the distance from a place to the paving, and the height there.
    void Stamp(Rect box, Paving paving, const std::function<Vec2(Vec2 place)>& measure);
    float Sample(const Grid<float>& grid, Vec2 place) const;

    float _size;
    Grid<float> _clearance, _bedDistance, _bedHeight;
};

}  // namespace vantrel
