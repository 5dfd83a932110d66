/*
 * Turns the road network into meshes, all of it within the constructor: strips along the roads,
 * the flared mouths where they join, the pads, and the verges or pavements beside them. Surfaces
 * go to the scenery under the material of their style. Paving that rests on the ground is also
 * gathered in _bed, without bridges and sides. Neighbouring pieces must use the same points along
 * their common edges, or gaps would show, so roads take rows of vertices from the seams of the
 * network.
 */
#include "tools/bake/stage/roads/RoadMeshes.h"

#include "engine/math/Noise.h"

namespace vantrel {
namespace {

/// Metres by which a row of vertices may cut a bend, and a crest or a dip.
constexpr float BEND_TOLERANCE = 0.05f, CREST_TOLERANCE = 0.006f;
constexpr float MIN_ROW = 2.5f, MAX_ROW = 20;
/// A pad lies this much above the roads that run into it.
constexpr float PAD_LIFT = 0.012f;
/// The road shader draws no markings where the first texture coordinate is beyond any road's edge.
constexpr float UNMARKED = 1000;
/// Metres into a town over which the kerb rises.
constexpr float KERB_RAMP = 12;

/// No surface is of quite one colour.
Color Weathered(Color color, Vec3 position) {
    // The tint depends on the position alone, so pieces of one colour agree where they share a
    // vertex.
    return (color * (1 + 0.09f * Noise::Fractal(GroundPlane(position) / 45.f, 2, 7))).WithAlpha(1);
}

Vec3 NormalAt(const CenterLine& line, float distance) {
    // Leans the normal back against the slope: a grade of 0.1 tilts it by 0.1 for each unit up. On
    // a level stretch it is UP.
    return Normalize(UP - line.DirectionAt(distance) * line.GradeAt(distance));
}

// A chord of length L leaves a curve of curvature k by about k * L * L / 8, and solving that for L
// gives the longest row within tolerance. A radius of 50 m allows about 4.5 m. The search ahead
// shrinks with the length found, so a bend beyond the row does not shorten it.
float RowLength(const CenterLine& line, float from) {
    float length = MAX_ROW;
    for (int ahead = 0; static_cast<float>(ahead) < length; ahead += 2) {
        const float at = from + static_cast<float>(ahead);
        const float bend = std::abs(line.CurvatureAt(at)),
                    crest = std::abs(line.GradeAt(at + 2) - line.GradeAt(at - 2)) / 4;
        // The small term keeps a straight, even road from dividing by zero.
        length = std::min(
            {length, std::sqrt(8 * BEND_TOLERANCE / (bend + 1e-6f)), std::sqrt(8 * CREST_TOLERANCE / (crest + 1e-6f))});
    }
    return std::max(length, MIN_ROW);
}

/// The distances at which a road has a row of vertices. Beside a mouth there are only the mouth's own, so that the two
/// share their edges.
std::vector<float> RowsOf(const Road& road) {
    std::vector<float> fixed = road.seams;
    fixed.insert(fixed.end(), {0, road.line.Length()});
    for (const Span& bridge : road.bridges) fixed.insert(fixed.end(), {bridge.from, bridge.to});
    std::ranges::sort(fixed);

    std::vector<float> rows{0.f};
    for (const float next : fixed) {
        const float middle = (rows.back() + next) / 2;
        // A side is missing beside a mouth, and rows added there would have no partner in the
        // mouth's edge.
        const bool isFree = road.HasSide(middle, -1) && road.HasSide(middle, 1);
        while (isFree) {
            const float length = RowLength(road.line, rows.back());
            // Stretches the last row by up to 0.3 of its length rather than leave a sliver. From
            // 10 with a length of 20 and the next fixed row at 35, one row of 25 m is made.
            if (rows.back() + length * 1.3f >= next) break;
            rows.push_back(rows.back() + length);
        }
        // Fixed distances may coincide, such as a seam at the end of a bridge, and would make an
        // empty piece.
        if (next - rows.back() > 0.001f) rows.push_back(next);
    }
    return rows;
}

}  // namespace

RoadMeshes::RoadMeshes(const RoadNetwork& network, std::string materialFolder, Scenery& scenery)
    : _network(network), _materialFolder(std::move(materialFolder)), _scenery(scenery) {
    for (const Road& road : network.roads) AddRoad(road);
    for (const Mouth& mouth : network.mouths) AddMouth(mouth);
    for (const auto& [name, pad] : network.plan.pads) AddPad(pad);
}

Value RoadMeshes::MaterialOf(const RoadStyle& style) {
    Value values = MapValue({{"_MainTex", style.texture},
                             {"_Line", style.lineWidth},
                             {"_Lane", style.LaneWidth()},
                             {"_Paved", style.width / 2},
                             {"_MiddleColor", WriteValue(style.middleColor)}});
    // Optional values are set only where the style has the feature. The default style, 9 m wide
    // with margins of 0.5 and 2 lanes, gets a _Lane of 4, a _Paved of 4.5 and an _Edge of 4.
    if (style.hasEdgeLines) values.Set("_Edge", style.width / 2 - style.margin);
    if (style.lanes > 2) values.Set("_Divider", style.LaneWidth());
    if (style.middle == RoadStyle::Middle::Dashed) values.Set("_Dashed", 1);
    if (style.middle == RoadStyle::Middle::Double) values.Set("_Double", 1);
    if (style.wear != 0) values.Set("_Wear", style.wear);
    if (style.slabSize > 0) values.Set("_Slab", style.slabSize);
    return MapValue({{"type", "Material"}, {"shader", "shaders/stage/Road.glsl"}, {"values", values}});
}

void RoadMeshes::AddSurface(const std::string& style, const Shape& shape) {
    const std::string& surface = _network.plan.Style(style).surface;
    // Styles with the same surface file share a group name, but each keeps its own material.
    const std::string name = std::filesystem::path(surface).stem();
    _scenery.Add({.name = name, .layer = "Road", .cellSize = 400, .surface = surface}, _materialFolder + '/' + style,
                 shape);
}

void RoadMeshes::AddRoad(const Road& road) {
    const CenterLine& line = road.line;
    const auto vertexAt = [&](float distance, float side) {
        const Vec3 position = road.EdgeAt(distance, side);
        // The texture coordinates are metres across from the centre line and metres along the
        // road, in the units of the widths that MaterialOf passes on.
        return VertexAt(position, NormalAt(line, distance), Weathered(road.style.color, position),
                        {side * road.HalfWidth(), distance});
    };
    const auto isOnPad = [&](const Shape::Vertex& vertex) { return _network.IsOnPad(GroundPlane(vertex.position)); };

    const std::vector<float> rows = RowsOf(road);
    for (size_t i = 1; i < rows.size(); ++i) {
        const float from = rows[i - 1], to = rows[i], middle = (from + to) / 2;
        if (IsWithin(road.gaps, middle)) continue;
        const Shape piece = Polygon({vertexAt(from, -1), vertexAt(to, -1), vertexAt(to, 1), vertexAt(from, 1)});
        // Only pieces that lie wholly on a pad are left out. One that reaches over its edge stays
        // and runs in just under the pad.
        if (std::ranges::all_of(piece.vertices, isOnPad)) continue;
        AddSurface(road.design.style, piece);
        // A bridge has its own deck and parapets, and the ground must not be raised to it, so it
        // adds nothing to the bed and gets no sides.
        if (IsWithin(road.bridges, middle)) continue;

        _bed.Append(piece);
        for (const float side : {-1.f, 1.f}) {
            if (!road.HasSide(middle, side)) continue;
            AddSide(road.design.style, {road.EdgeAt(from, side), line.RightAt(from) * side, from},
                    {road.EdgeAt(to, side), line.RightAt(to) * side, to});
        }
    }
    for (const Road::Stop& stop : road.stops) {
        // An end without a junction is open, and a side is laid across it. Outward is backwards at
        // distance 0 and forwards at the far end.
        if (stop.junction >= 0) continue;
        const Vec3 outward = line.DirectionAt(stop.distance) * (stop.distance > 0 ? 1.f : -1.f);
        AddSide(road.design.style, {road.EdgeAt(stop.distance, -1), outward, 0},
                {road.EdgeAt(stop.distance, 1), outward, road.style.width});
    }
}

void RoadMeshes::AddMouth(const Mouth& mouth) {
    const Road &through = *mouth.through, &arm = *mouth.arm;
    const auto vertexAt = [&](Vec3 position, float share) {
        return VertexAt(position, UP, Weathered(Mix(arm.style.color, through.style.color, share), position),
                        {UNMARKED, 0});
    };
    const auto cornerOf = [&](const Mouth::Flank& flank) {
        return vertexAt(through.EdgeAt(flank.corner, mouth.side), 1);
    };

    // The middle of the mouth, between the arm's last row and the edge of the through road. The
    // fans below fill the rest, out to the curves.
    Shape surface = Polygon({vertexAt(mouth.flanks[0].curve[0], 0), cornerOf(mouth.flanks[0]),
                             cornerOf(mouth.flanks[1]), vertexAt(mouth.flanks[1].curve[0], 0)});
    for (const int index : {0, 1}) {
        const Mouth::Flank& flank = mouth.flanks[index];
        const size_t last = flank.curve.size() - 1;
        const Vec3 armOutward = arm.line.RightAt(mouth.distance) * (index ? 1.f : -1.f);
        const Vec3 throughOutward = through.line.RightAt(flank.end) * mouth.side;

        std::vector<Shape::Vertex> fan{cornerOf(flank)};
        Edge before;
        for (size_t i = 0; i <= last; ++i) {
            // Runs from 0 at the arm to 1 at the through road, and blends both the colour and the
            // outward direction, so the sides meet those of either road. The curve needs at least
            // two points, as last is the divisor.
            const float share = static_cast<float>(i) / static_cast<float>(last);
            fan.push_back(vertexAt(flank.curve[i], share));
            const Edge edge{flank.curve[i], Normalize(Mix(armOutward, throughOutward, share)), share * 12};
            if (i > 0) AddSide(arm.design.style, before, edge);
            before = edge;
        }
        surface.Append(Polygon(fan));
    }
    AddSurface(arm.design.style, surface);
    _bed.Append(surface);
}

void RoadMeshes::AddPad(const PadDesign& pad) {
    const Outline& outline = pad.area.outline;
    Shape surface;
    for (const Vec2& place : outline) {
        const Vec3 position = AtHeight(place, pad.height + PAD_LIFT);
        // Keeps the first coordinate out of the range of markings. On the default terrain x goes
        // down to -1280, which still gives 720.
        surface.Add(VertexAt(position, UP, _network.plan.Style(pad.style).color, place + 2 * UNMARKED));
    }
    for (const auto& [a, b, c] : Triangulate(outline)) surface.AddTriangle(a, c, b);
    AddSurface(pad.style, surface);
    _bed.Append(surface);

    // Its verge starts just under the roads, so that it needs no gaps for them.
    const Outline outer = Inset(outline, -1);
    // The outline grown by 1 m gives the outward direction at each corner, which relies on Inset
    // keeping the number and order of the points. The index wraps, so the last edge closes the
    // ring.
    const auto edgeAt = [&](size_t i) {
        const size_t index = i % outline.size();
        return Edge{AtHeight(outline[index], pad.height - PAD_LIFT), AtHeight(outer[index] - outline[index], 0), 0};
    };
    if (_network.plan.DepthInTown(pad.area.box.Center()) > 0) return;
    for (size_t i = 0; i < outline.size(); ++i) AddSide(pad.style, edgeAt(i), edgeAt(i + 1));
}

/// Both kinds of side end well under the ground, which hides where distant terrain is drawn too low.
void RoadMeshes::AddSide(const std::string& styleName, const Edge& from, const Edge& to) {
    const RoadPlan& plan = _network.plan;
    const Vec2 middle = GroundPlane(from.position + to.position) / 2.f;
    // Decided once for the whole piece, at its middle, so a piece across a town's limit is either
    // pavement or verge.
    const bool isPavement = plan.DepthInTown(middle) > 0;
    const RoadStyle& style = plan.Style(isPavement ? plan.pavementStyle : styleName);

    struct Step {
        float offset, rise;
        Color color;
    };
    const std::vector<Step> verge{{0, 0, style.shoulder}, {2, -0.2f, style.verge}, {3.2f, -1.6f, style.verge}};
    const std::vector<Step> pavement{{0, 0, style.shoulder},
                                     {0.14f, KERB_HEIGHT, style.color},
                                     {PAVEMENT_WIDTH, KERB_HEIGHT, style.color},
                                     {PAVEMENT_WIDTH + 2.5f, -0.5f, style.verge}};
    const std::vector<Step>& steps = isPavement ? pavement : verge;

    for (size_t i = 1; i < steps.size(); ++i) {
        const bool isKerb = isPavement && i == 1;
        const auto vertexAt = [&](const Edge& edge, const Step& step) {
            // Only parts above the edge are ramped. At 6 m into a town the kerb has half its
            // height, and at the limit it starts level with the road.
            const float ramp = step.rise > 0 ? Saturate(plan.DepthInTown(GroundPlane(edge.position)) / KERB_RAMP) : 1;
            const Vec3 position = edge.position + edge.outward * step.offset + UP * (step.rise * ramp);
            // The kerb's normal leans halfway towards the road, so that its face is lit apart from
            // the flat pavement.
            return VertexAt(position, isKerb ? Normalize(UP - edge.outward) : UP, Weathered(step.color, position),
                            {UNMARKED + step.offset, edge.distance});
        };
        AddSurface(isPavement ? plan.pavementStyle : styleName,
                   Polygon({vertexAt(from, steps[i - 1]), vertexAt(to, steps[i - 1]), vertexAt(to, steps[i]),
                            vertexAt(from, steps[i])}));
    }
}

void PaintLine(Scenery& scenery, Vec3 from, Vec3 to, float width, Color color) {
    // The two ends must differ on the map, or there is no direction across. The lift of 0.02 m
    // below is more than PAD_LIFT, so paint at road height also shows on a pad.
    const Vec3 across = Normalize(Cross(UP, to - from)) * (width / 2);
    const auto vertexAt = [&](Vec3 position) { return VertexAt(position + UP * 0.02f, UP, color, {UNMARKED, 0}); };
    scenery.Add(
        {.name = "Paint", .layer = "PropLarge", .cellSize = 400}, "stage/Paint",
        Polygon({vertexAt(from - across), vertexAt(to - across), vertexAt(to + across), vertexAt(from + across)}));
}

}  // namespace vantrel
