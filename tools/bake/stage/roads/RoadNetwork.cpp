/*
 * Turns a plan into roads with centre lines and heights, joins them at junctions, and makes from
 * them a road graph and a grid of distances to the paving. Roads are handled one after another:
 * the first to pass a junction becomes its through road, and later ones take its height there and
 * open a mouth in its side. The order in the plan therefore matters, as a road can only start or
 * end at a junction that an earlier one has claimed. A broken rule throws during construction, so
 * FillGraph and RoadField work on a network that has passed the checks.
 */
#include "tools/bake/stage/roads/RoadNetwork.h"

#include "game/road/graph/RoadGraph.h"

namespace vantrel {
namespace {

/// Metres by which a plan may misplace a junction.
constexpr float JUNCTION_REACH = 12;
// Metres along the through road from where the edges would meet to where the curve ends. The arm's
// own surface is cut back by the same length.
constexpr float KERB_RADIUS = 9;
// Pieces in each curve, which therefore has seven points.
constexpr int KERB_STEPS = 6;
/// Metres from the middle of a junction over which a side road lies level, and at which it has its own slope again.
constexpr float LEVEL_REACH = 18, SLOPE_REACH = 75;
/// Metres over which the bumps of the ground are evened out, and over which one slope eases into the next.
constexpr float GROUND_SMOOTHING = 32, SLOPE_SMOOTHING = 16;
/// Metres between waypoints.
constexpr float MIN_SPACING = 9, MAX_SPACING = 22;
/// The road graph needs room for the mouths of two junctions and for its cached points between them.
constexpr float MIN_STRETCH = 45;
// CheckShape refuses a road with a point at this height or below.
constexpr float LOWEST_ROAD = -20;
// Metres between the samples of a RoadField.
constexpr float FIELD_CELL = 2;

/// Runs straight between `pins`, which are (distance, value) in order.
float Between(const std::vector<Vec2>& pins, float distance) {
    // The pin before the one found lies strictly before `distance`, so two pins at the same place
    // cause no division by zero. Beyond either end the outermost value holds, and without pins the
    // result is 0.
    const auto after = std::ranges::find_if(pins, [&](Vec2 pin) { return pin.x >= distance; });
    if (after == pins.end()) return pins.empty() ? 0 : pins.back().y;
    if (after == pins.begin()) return after->y;
    return Mix((after - 1)->y, after->y, InverseLerp((after - 1)->x, after->x, distance));
}

/// The distances of the waypoints after `from`, closer together in bends.
std::vector<float> WaypointDistances(const CenterLine& line, float from, float to) {
    std::vector<float> distances{from};
    while (distances.back() < to) {
        const float here = distances.back();
        // Looking 4 m and 16 m ahead tightens the spacing before a bend begins.
        const float bend = std::max(std::abs(line.CurvatureAt(here + 4)), std::abs(line.CurvatureAt(here + 16)));
        // A radius of 50 m gives 0.3 / 0.0201, about 15 m. The limits take over below a radius of
        // about 30 m and above about 74 m.
        distances.push_back(here + Clamp(0.3f / (bend + 0.0001f), MIN_SPACING, MAX_SPACING));
    }
    // The last step usually overshoots `to`, so all of them shrink to end on it: a straight 45 m
    // gives 0, 22, 44, 66 and then 0, 15, 30, 45. Spacing can thus fall below MIN_SPACING. `to`
    // must lie beyond `from`, or this divides by zero; CheckStretches ensures it for the roads in
    // the graph.
    const float squeeze = (to - from) / (distances.back() - from);
    for (float& distance : distances) distance = from + (distance - from) * squeeze;
    return distances;
}

/// Where a side road joins, it carries on the slope of the road that goes through, so that the two meet without a kink.
float ThroughHeightAt(const Junction& junction, Vec2 place) {
    const CenterLine& through = junction.through->line;
    // Only the part of the way that runs along the through road counts. If that road climbs by 5%,
    // a place 10 m further along it is 0.5 m above the junction, while a place straight out to the
    // side is level with it.
    const float along = Dot(AtHeight(place, 0) - Flatten(junction.position), through.DirectionAt(junction.distance));
    return through.At(junction.distance + along).y;
}

/// Each pair of neighbouring stops. A loop's last pair ends beyond its length.
std::vector<std::pair<Road::Stop, Road::Stop>> StretchesOf(const Road& road) {
    std::vector<std::pair<Road::Stop, Road::Stop>> stretches;
    for (size_t i = 1; i < road.stops.size(); ++i) stretches.emplace_back(road.stops[i - 1], road.stops[i]);
    if (road.line.IsClosed() && !road.stops.empty()) {
        // On a loop of 600 m, stops at 50 and 400 give 50 to 400 and 400 to 650. A single stop is
        // paired with itself one lap on.
        stretches.push_back({road.stops.back(), {road.stops[0].distance + road.line.Length(), road.stops[0].junction}});
    }
    return stretches;
}

// Zero stands for no traffic, and it is what lets CheckStretches accept a dead end.
float TrafficSpeedOf(const Road& road) {
    return road.design.hasTraffic ? road.style.trafficSpeed : 0;
}

}  // namespace

bool IsWithin(const std::vector<Span>& spans, float distance, float margin) {
    return std::ranges::any_of(spans, [&](const Span& span) { return span.Contains(distance, margin); });
}

// For a road 8 m wide, side -1 and `beyond` 1 give a point 5 m to the left of the centre line.
Vec3 Road::EdgeAt(float distance, float side, float beyond) const {
    return line.At(distance, side * (HalfWidth() + beyond));
}

// A gap takes away both sides of the road, a mouth only the side it opens on.
bool Road::HasSide(float distance, float side, float margin) const {
    return !IsWithin(gaps, distance, margin) && !IsWithin(mouths[side > 0], distance, margin);
}

void Road::Fail(float distance, std::string_view problem) const {
    const Vec3 place = line.At(distance);
    throw DataError(fmt::format("the road \"{}\" {} at ({:.0f}, {:.0f})", name, problem, place.x, place.z));
}

// Each step needs the one before: stops are distances on the traced line, heights depend on the
// stops, and mouths copy the finished heights into their curves. Junctions and mouths keep
// pointers to roads, which stay valid because a deque does not move its elements when it grows at
// the end.
RoadNetwork::RoadNetwork(const RoadPlan& roadPlan, const Heights& ground) : plan(roadPlan) {
    for (const auto& [name, place] : plan.junctions) junctions.push_back({name, AtHeight(place, 0)});
    for (const auto& [name, design] : plan.roads) {
        Road& road = roads.emplace_back(Road{name, design, plan.Style(design.style)});
        Trace(road);
        FindStops(road);
        SetHeights(road, ground);
        CheckShape(road);
        for (const Road::Stop& stop : road.stops) {
            if (stop.junction < 0 || junctions[stop.junction].through == &road) continue;
            // A road that ends at the junction opens one mouth, and one that crosses it opens two.
            if (stop.distance > 0) OpenMouth(road, stop, -1);
            if (stop.distance < road.line.Length()) OpenMouth(road, stop, 1);
        }
    }
    // Has to wait for the last road, since each new one may add gaps.
    CheckCrossings();
    CheckStretches();
}

const Road& RoadNetwork::Named(const std::string& name) const {
    const auto road = std::ranges::find(roads, name, &Road::name);
    if (road == roads.end()) throw DataError(fmt::format("there is no road \"{}\"", name));
    return *road;
}

bool RoadNetwork::IsOnPad(Vec2 place, float margin) const {
    return std::ranges::any_of(plan.pads,
                               [&](const auto& pad) { return pad.second.area.DistanceTo(place, 20) < margin; });
}

Junction& RoadNetwork::JunctionNamed(const Road& road, const std::string& name) {
    const auto junction = std::ranges::find(junctions, name, &Junction::name);
    // A junction that no road has claimed yet still has the plan's rough position and no height,
    // so nothing can be joined to it.
    if (junction == junctions.end() || !junction->through) {
        throw DataError(fmt::format("the road \"{}\" ends at \"{}\", which no earlier road passes", road.name, name));
    }
    return *junction;
}

void RoadNetwork::Trace(Road& road) {
    std::vector<Corner> corners = road.design.via;
    const auto cornerAt = [&](const std::string& name) {
        return Corner{GroundPlane(JunctionNamed(road, name).position)};
    };
    // `via` holds just the points in between; the named junctions are added at its ends.
    if (!road.design.from.empty()) corners.insert(corners.begin(), cornerAt(road.design.from));
    if (!road.design.to.empty()) corners.push_back(cornerAt(road.design.to));
    if (corners.size() < 2) throw DataError(fmt::format("the road \"{}\" needs two points", road.name));

    road.line = CenterLine::Through(corners, road.design.isLoop);
    for (const Vec4& ends : road.design.bridges) {
        // A bridge is given as two places in either order, which become the distances nearest to
        // them.
        const auto [from, to] = std::minmax({road.line.Nearest({ends.x, ends.y}), road.line.Nearest({ends.z, ends.w})});
        road.bridges.push_back({from, to});
    }
}

// An unclaimed junction within reach is moved onto the line and claimed, but a claimed one has to
// be met within 0.5 m. A miss of 5 m is thus accepted for the first road and throws for the
// second, while at 13 m the road simply has no stop there.
void RoadNetwork::FindStops(Road& road) {
    const CenterLine& line = road.line;
    // An open road gets a dead end wherever no junction is named, so it has a stop at both ends. A
    // loop has only its junctions.
    if (!line.IsClosed() && road.design.from.empty()) road.stops.push_back({0, -1});
    if (!line.IsClosed() && road.design.to.empty()) road.stops.push_back({line.Length(), -1});

    for (int i = 0; i < static_cast<int>(junctions.size()); ++i) {
        Junction& junction = junctions[i];
        if (junction.name == road.design.from) road.stops.push_back({0, i});
        if (junction.name == road.design.to) road.stops.push_back({line.Length(), i});
        if (junction.name == road.design.from || junction.name == road.design.to) continue;

        const float distance = line.Nearest(GroundPlane(junction.position));
        const float miss = Length(Flatten(line.At(distance) - junction.position));
        if (miss > JUNCTION_REACH) continue;
        if (junction.through && miss > 0.5f) road.Fail(distance, fmt::format("misses \"{}\"", junction.name));
        if (!junction.through) junction = {junction.name, line.At(distance), &road, distance};
        road.stops.push_back({distance, i});
    }
    std::ranges::sort(road.stops, {}, &Road::Stop::distance);
}

// Starts from the smoothed ground and adds offsets that pull the road to its pins. The second
// smoothing rounds the kinks this leaves, and the blends towards junctions and pads come last so
// that nothing blurs them.
void RoadNetwork::SetHeights(Road& road, const Heights& ground) {
    CenterLine& line = road.line;
    std::vector<float> heights;
    for (const Vec3& point : line.points) heights.push_back(ground(GroundPlane(point)) * road.design.followsGround);
    line.Smooth(heights, GROUND_SMOOTHING);

    std::vector<Vec2> pins;
    std::vector<const Road::Stop*> joins;
    for (const Vec3& given : road.design.heights) pins.emplace_back(line.Nearest(GroundPlane(given)), given.y);
    for (const Road::Stop& stop : road.stops) {
        if (stop.junction < 0 || junctions[stop.junction].through == &road) continue;
        joins.push_back(&stop);
        // Pins 36 m to either side bring the road to the junction's height before the final blend.
        // For a stop at 0 they are clamped to 0 and 36.
        for (const float shift : {-2 * LEVEL_REACH, 2 * LEVEL_REACH}) {
            pins.emplace_back(Clamp(stop.distance + shift, 0, line.Length()), junctions[stop.junction].position.y);
        }
    }
    // Turns each pin from a height into an offset from the ground: 12 over ground at 10 becomes 2,
    // and halfway to a pin with offset 0 the road is raised by 1. Finding the index by division
    // relies on evenly spaced points.
    for (Vec2& pin : pins)
        pin.y -= heights[std::min<size_t>(RoundToInt(pin.x / line.DistanceOf(1)), heights.size() - 1)];
    std::ranges::sort(pins, {}, [](Vec2 pin) { return pin.x; });
    // Repeats the outermost pins one lap away, so that offsets run on across the start of the
    // loop. With a lap of 600, pins at 50 and 500 gain neighbours at 650 and -100.
    if (line.IsClosed() && !pins.empty()) {
        const Vec2 lap(line.Length(), 0), first = pins.front();
        pins.insert(pins.begin(), pins.back() - lap);
        pins.push_back(first + lap);
    }
    for (size_t i = 0; i < heights.size(); ++i) heights[i] += Between(pins, line.DistanceOf(i));
    line.Smooth(heights, SLOPE_SMOOTHING);

    for (size_t i = 0; i < heights.size(); ++i) {
        float& height = line.points[i].y = heights[i];
        for (const Road::Stop* join : joins) {
            // Up to 18 m from the stop the road takes the through road's height, at 46.5 m half of
            // each, and from 75 m on its own.
            const float blend = SmoothStep(LEVEL_REACH, SLOPE_REACH, line.Gap(join->distance, line.DistanceOf(i)));
            height = Mix(ThroughHeightAt(junctions[join->junction], GroundPlane(line.points[i])), height, blend);
        }
        for (const auto& [name, pad] : plan.pads) {
            const float distance = pad.area.DistanceTo(GroundPlane(line.points[i]), SLOPE_REACH);
            // Comes after the junctions, so within a road's width of a pad the pad's height wins.
            height = Mix(pad.height, height, SmoothStep(road.style.width, SLOPE_REACH, distance));
        }
    }
    // Later roads pin themselves to these heights, so they must be stored before the next road is
    // laid.
    for (Junction& junction : junctions) {
        if (junction.through == &road) junction.position = line.At(junction.distance);
    }
}

void RoadNetwork::OpenMouth(Road& arm, const Road::Stop& stop, float away) {
    const Junction& junction = junctions[stop.junction];
    Road& through = *junction.through;
    // Measured at about the through road's edge, and turned to point away from the junction.
    const Vec3 heading = arm.line.DirectionAt(stop.distance + away * through.HalfWidth()) * away;
    const float squareness = Dot(heading, through.line.RightAt(junction.distance));
    // This is the sine of the angle between the roads, so they must meet at about 53 degrees or
    // more.
    if (std::abs(squareness) < 0.8f) arm.Fail(stop.distance, "meets another at too sharp an angle");
    Mouth mouth{&through, &arm, Sign(squareness), 0, away};

    // Each edge of the arm is followed outwards until it leaves the through road.
    float reach = 0;
    for (const int flank : {0, 1}) {
        for (float along = 0; along < 2 * through.style.width; along += 0.1f) {
            const Vec3 point = arm.EdgeAt(stop.distance + away * along, flank ? 1 : -1);
            const float beside = through.line.Nearest(GroundPlane(point));
            // Overwritten at each step, so what remains belongs to the step at which the edge left
            // the through road.
            mouth.flanks[flank].corner = beside;
            reach = std::max(reach, along);
            const float offset = Dot(point - through.line.At(beside), through.line.RightAt(beside));
            if (offset * mouth.side >= through.HalfWidth()) break;
        }
    }
    // The edge that takes longer to get out decides for both, so the arm's surface ends straight
    // across. A square meeting with a through road 8 m wide gives about 4 + 9 = 13 m from the
    // stop.
    mouth.distance = stop.distance + away * (reach + KERB_RADIUS);

    for (const int index : {0, 1}) {
        Mouth::Flank& flank = mouth.flanks[index];
        // Moves away from the other flank: corners at 97 and 103 give ends at 88 and 112.
        flank.end = flank.corner + KERB_RADIUS * Sign(flank.corner - mouth.flanks[1 - index].corner);
        const Vec3 start = arm.EdgeAt(mouth.distance, index ? 1 : -1);
        const Vec3 corner = through.EdgeAt(flank.corner, mouth.side), end = through.EdgeAt(flank.end, mouth.side);
        for (int i = 0; i <= KERB_STEPS; ++i) {
            const float t = static_cast<float>(i) / KERB_STEPS;
            // A quadratic Bezier curve with the corner as its control point. It leaves along the
            // arm's edge and arrives along the through road's, and its middle is a quarter start,
            // half corner and a quarter end.
            flank.curve.push_back(Mix(Mix(start, corner, t), Mix(corner, end, t), t));
        }
        through.seams.insert(through.seams.end(), {flank.corner, flank.end});
    }

    const auto spanOf = [](float a, float b) { return Span{std::min(a, b), std::max(a, b)}; };
    through.mouths[mouth.side > 0].push_back(spanOf(mouth.flanks[0].end, mouth.flanks[1].end));
    // Begins 1 m past the stop on the far side, so that the two gaps of a crossing road overlap.
    // Span::Contains leaves out the ends, so gaps that merely touched would leave the stop itself
    // uncovered.
    arm.gaps.push_back(spanOf(stop.distance - away, mouth.distance));
    arm.seams.push_back(mouth.distance);
    mouths.push_back(std::move(mouth));
}

void RoadNetwork::CheckShape(const Road& road) const {
    for (size_t i = 0; i < road.line.points.size(); ++i) {
        const float distance = road.line.DistanceOf(i);
        const float grade = std::abs(road.line.GradeAt(distance)), bend = std::abs(road.line.CurvatureAt(distance));
        if (grade > road.style.maxGrade) road.Fail(distance, "is too steep");
        // Curvature is one over the radius: with a minimum radius of 20, a bend of 0.06 gives 1.2
        // and fails.
        if (bend * road.style.minRadius > 1) road.Fail(distance, "is too tight");
        if (road.line.points[i].y <= LOWEST_ROAD) road.Fail(distance, "lies too low");
    }
}

// Compares samples of all roads pair by pair on the flat. Heights are dropped, so a road passing
// above another also counts as overlapping.
void RoadNetwork::CheckCrossings() const {
    struct Mark {
        const Road* road;
        float distance;
        Vec3 position;
    };
    std::vector<Mark> marks;
    for (const Road& road : roads) {
        for (size_t i = 0; i < road.line.points.size(); i += 4) {
            const float distance = road.line.DistanceOf(i);
            // Side roads leave no marks inside their junctions, where they are meant to overlap
            // the through road.
            if (!IsWithin(road.gaps, distance)) marks.push_back({&road, distance, Flatten(road.line.points[i])});
        }
    }
    for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
        for (auto earlier = marks.begin(); earlier != mark; ++earlier) {
            const float room = mark->road->HalfWidth() + earlier->road->HalfWidth();
            if (LengthSquared(mark->position - earlier->position) >= Square(room)) continue;
            // Neighbouring samples of one road are naturally close. For a width of 8 m, `room` is
            // 8, and samples less than 24 m apart along the line are let through.
            if (mark->road == earlier->road && mark->road->line.Gap(mark->distance, earlier->distance) < 3 * room)
                continue;
            mark->road->Fail(mark->distance, fmt::format("overlaps \"{}\" without a junction", earlier->road->name));
        }
    }
}

void RoadNetwork::CheckStretches() const {
    // Shared by all roads, since two different roads may not link the same pair either. A loop in
    // the graph therefore needs at least three junctions: with two, the way there and the way back
    // would be the same pair.
    std::set<std::pair<int, int>> joined;
    for (const Road& road : roads) {
        if (!road.design.isInGraph) continue;
        if (road.stops.empty()) road.Fail(0, "is a loop without junctions");
        for (const auto& [from, to] : StretchesOf(road)) {
            const float middle = (from.distance + to.distance) / 2;
            if (to.distance - from.distance < MIN_STRETCH) road.Fail(middle, "has too short a stretch");
            if (from.junction < 0 || to.junction < 0) {
                if (TrafficSpeedOf(road) > 0) road.Fail(middle, "leads the traffic into a dead end");
            } else if (from.junction == to.junction || !joined.insert(std::minmax(from.junction, to.junction)).second) {
                road.Fail(middle, fmt::format("is a second stretch between \"{}\" and \"{}\"",
                                              junctions[from.junction].name, junctions[to.junction].name));
            }
        }
    }
}

void RoadNetwork::FillGraph(RoadGraph& graph) const {
    std::map<int, int> junctionPoints;
    for (const Road& road : roads) {
        if (!road.design.isInGraph) continue;
        const auto addPoint = [&](Vec3 position) {
            graph.points.push_back({position, road.style.width});
            return static_cast<int>(graph.points.size()) - 1;
        };
        // The first road to reach a junction adds its point, with that road's width, and later
        // ones reuse the index. This sharing is what connects the roads; a dead end gets a point
        // of its own.
        const auto pointOf = [&](const Road::Stop& stop) {
            if (stop.junction < 0) return addPoint(road.line.At(stop.distance));
            if (!junctionPoints.contains(stop.junction))
                junctionPoints[stop.junction] = addPoint(junctions[stop.junction].position);
            return junctionPoints[stop.junction];
        };
        const auto tangentAt = [&](float at) { return road.line.DirectionAt(at) + UP * road.line.GradeAt(at); };

        for (const auto& [from, to] : StretchesOf(road)) {
            RoadGraph::Stretch stretch{.points = {pointOf(from)},
                                       .numLanes = road.style.lanes,
                                       .laneWidth = road.style.LaneWidth(),
                                       .trafficSpeed = TrafficSpeedOf(road)};
            const std::vector<float> distances = WaypointDistances(road.line, from.distance, to.distance);
            for (size_t i = 1; i < distances.size(); ++i) {
                const float third = (distances[i] - distances[i - 1]) / 3;
                stretch.points.push_back(i + 1 < distances.size() ? addPoint(road.line.At(distances[i])) : pointOf(to));
                // Handles are a third of the step, so 15 m gives 5 m. The first points onwards and
                // the second back, both along the slope.
                stretch.handles.push_back({tangentAt(distances[i - 1]) * third, tangentAt(distances[i]) * -third});
            }
            graph.stretches.push_back(std::move(stretch));
        }
    }
}

// One more sample than cells puts samples on both borders: a size of 100 gives 51, from -50 to 50.
// Distances start at REACH, and stamping can only lower them.
RoadField::RoadField(const RoadNetwork& network, float size)
    : _size(size),
      _clearance(CeilToInt(size / FIELD_CELL) + 1, REACH),
      _bedDistance(_clearance),
      _bedHeight(_clearance.side) {
    constexpr size_t STRIDE = 4;
    for (const Road& road : network.roads) {
        const std::vector<Vec3>& points = road.line.points;
        for (size_t i = 0; i + 1 < points.size(); i += STRIDE) {
            const Vec3 from = points[i], to = points[std::min(i + STRIDE, points.size() - 1)];
            const Vec2 start = GroundPlane(from), along = GroundPlane(to - from);
            const Vec2 margin(road.HalfWidth() + STRIDE);
            // The negative margin shortens a bridge by 10 m at each end, so that the ground still
            // meets the road there. A bridge from 100 to 160 leaves the bed alone only between 110
            // and 150, and one of 20 m or less never does.
            const bool isBridge = IsWithin(road.bridges, road.line.DistanceOf(i), -10);
            Stamp({start - margin, start + margin}, isBridge ? Paving::Lane : Paving::Both, [&](Vec2 place) {
                const float t = Saturate(Dot(place - start, along) / LengthSquared(along));
                // The first value is the distance to the road's edge, negative on the road; the
                // second is the height at the nearest point of the segment.
                return Vec2(Distance(start + along * t, place) - road.HalfWidth(), Mix(from.y, to.y, t));
            });
        }
    }
    for (const auto& entry : network.plan.pads) {
        const PadDesign& pad = entry.second;
        Stamp(pad.area.box, Paving::Bed, [&](Vec2 place) { return Vec2(pad.area.DistanceTo(place), pad.height); });
    }
    for (const Mouth& mouth : network.mouths) {
        Outline outline;
        for (const Vec3& point : mouth.flanks[0].curve) outline.push_back(GroundPlane(point));
        // One curve is turned round so that the outline runs in along one flank and out along the
        // other without crossing itself.
        std::ranges::reverse(outline);
        for (const Vec3& point : mouth.flanks[1].curve) outline.push_back(GroundPlane(point));
        const Area area(outline);
        // The height of 0 is never used, as a Lane does not write to the bed.
        Stamp(area.box, Paving::Lane, [&](Vec2 place) { return Vec2(area.DistanceTo(place), 0); });
    }
}

void RoadField::Stamp(Rect box, Paving paving, const std::function<Vec2(Vec2)>& measure) {
    const auto cellOf = [&](Vec2 place) {
        return glm::clamp(Int2((place + _size / 2) / FIELD_CELL), 0, _clearance.side - 1);
    };
    // Grown by REACH, because paving also lowers the distances around it. Clamping keeps a box
    // that sticks out of the square within the grid.
    const Int2 low = cellOf(box.min - REACH), high = cellOf(box.max + REACH);
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 measured = measure(Vec2(x, z) * FIELD_CELL - _size / 2);
            if (paving != Paving::Bed) _clearance.At(x, z) = std::min(_clearance.At(x, z), measured.x);
            // Distance and height change together, so each sample has the height of its nearest
            // bed. On a tie the earlier stamp stays.
            if (paving == Paving::Lane || measured.x >= _bedDistance.At(x, z)) continue;
            _bedDistance.At(x, z) = measured.x;
            _bedHeight.At(x, z) = measured.y;
        }
    }
}

float RoadField::Sample(const Grid<float>& grid, Vec2 place) const {
    const Vec2 at = (place + _size / 2) / FIELD_CELL;
    // Stops one short of the last sample, because the blend also reads the next one in both
    // directions. With a size of 100, x = 3 falls at 26.5, halfway between samples 26 and 27.
    const Int2 cell = glm::clamp(Int2(FloorToInt(at.x), FloorToInt(at.y)), 0, grid.side - 2);
    const Vec2 share = at - Vec2(cell);
    return Lerp(Lerp(grid.At(cell.x, cell.y), grid.At(cell.x + 1, cell.y), share.x),
                Lerp(grid.At(cell.x, cell.y + 1), grid.At(cell.x + 1, cell.y + 1), share.x), share.y);
}

}  // namespace vantrel
