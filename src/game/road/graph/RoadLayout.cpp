/*
 * Cuts the ends of a graph's stretches back from their junctions and bridges the gaps with turns.
 * The constructor groups the ends by junction, measures every stretch, works out a setback for
 * each end, lays the shortened roads and last joins the mouths. The order matters: a setback
 * compares measured stretches, and a turn starts from the end points of roads already laid. Roads
 * and turns refer to one shared list of points by index, so a turn adds no points of its own.
 */
#include "game/road/graph/RoadLayout.h"

#include <array>

namespace vantrel {
namespace {

/// Metres.
constexpr float POINT_SPACING = 12, LEAVING_DISTANCE = 6, LONGEST_SETBACK = 35;
constexpr float LARGEST_SETBACK_SHARE = 0.4f;
/// Degrees. Roads that are further apart go on from one another and share no corner.
constexpr float WIDEST_CORNER = 150;
constexpr int SAMPLES_PER_CURVE = 16;

/// A stretch that can be read by the distance along it.
class MeasuredStretch {
public:
    MeasuredStretch(const RoadGraph& graph, const RoadGraph::Stretch& stretch) : _curves(graph.Curves(stretch)) {
        for (const int point : stretch.points) _widths.push_back(graph.points[point].width);
        // The end points take the width of their inner neighbours: 20, 8, 9, 20 becomes 8, 8, 9,
        // 9. With only two points there is no inner width to take.
        if (_widths.size() > 2) {
            _widths.front() = _widths[1];
            _widths.back() = _widths[_widths.size() - 2];
        }
        for (const BezierCubic& curve : _curves) {
            for (int i = 0; i < SAMPLES_PER_CURVE; ++i) {
                const float t = static_cast<float>(i) / SAMPLES_PER_CURVE;
                const float step = Distance(curve.GetPoint(t), curve.GetPoint(t + 1.f / SAMPLES_PER_CURVE));
                _distances.push_back(_distances.back() + step);
            }
        }
    }

    float TotalLength() const { return _distances.back(); }

    // Finds the sampled interval by binary search, then the place within it. Interval 37 is step 5
    // of curve 2, so its middle has t = 5.5 / 16. The search leaves out the first and last
    // entries, so that an interval has a sample on both sides even for a distance beyond either
    // end.
    RoadLayout::Point At(float distance) const {
        const auto after = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
        const auto sample = static_cast<int>(after - _distances.begin()) - 1;
        const int curve = sample / SAMPLES_PER_CURVE;
        const float t = (static_cast<float>(sample % SAMPLES_PER_CURVE) + InverseLerp(after[-1], *after, distance)) /
                        SAMPLES_PER_CURVE;
        return {_curves[curve].GetPoint(t), Normalize(_curves[curve].GetFirstDerivative(t)),
                Lerp(_widths[curve], _widths[curve + 1], t)};
    }

    /// Where it leaves a junction, looking away from that.
    RoadLayout::Point Leaving(bool isAtStart) const {
        RoadLayout::Point point = At(isAtStart ? LEAVING_DISTANCE : TotalLength() - LEAVING_DISTANCE);
        point.forward = Normalize(Flatten(isAtStart ? point.forward : -point.forward));
        return point;
    }

private:
    std::vector<BezierCubic> _curves;
    std::vector<float> _widths;
    std::vector<float> _distances{0.f};
};

std::vector<std::vector<RoadLayout::Mouth>> FindJunctions(const RoadGraph& graph) {
    std::vector<std::vector<RoadLayout::Mouth>> byPoint(graph.points.size());
    for (int i = 0; i < std::ssize(graph.stretches); ++i) {
        byPoint[graph.stretches[i].points.front()].push_back({i, true});
        byPoint[graph.stretches[i].points.back()].push_back({i, false});
    }
    // Points inside a stretch have no mouth and drop out, so a junction's index is not a point's
    // index.
    std::erase_if(byPoint, [](const auto& mouths) { return mouths.empty(); });
    return byPoint;
}

/// How far from the middle of its junction a road is clear of the others and of the kerbs between them.
float Setback(const RoadLayout::Mouth& mouth, const std::vector<RoadLayout::Mouth>& junction,
              const std::vector<MeasuredStretch>& stretches, float kerbRadius) {
    if (junction.size() < 2) return 0;
    const RoadLayout::Point own = stretches[mouth.road].Leaving(mouth.isAtStart);
    float corner = 0;
    for (const RoadLayout::Mouth& otherMouth : junction) {
        const RoadLayout::Point other = stretches[otherMouth.road].Leaving(otherMouth.isAtStart);
        const float angle = Angle(own.forward, other.forward);
        // Compared by address: the mouth passed in must be an element of the junction, not a copy.
        if (&otherMouth == &mouth || angle > WIDEST_CORNER) continue;
        // Two roads that leave in the same direction would otherwise divide by zero.
        const float radians = std::max(angle, 1.f) * DEG_TO_RAD;
        // How far along its own middle line the road's edge meets the edge of the other. Two roads
        // 8 m wide give 8 / 2 = 4 m at 90 degrees and 12 / 1.73 = 6.9 m at 60.
        corner = std::max(corner, (other.width + own.width * std::cos(radians)) / (2 * std::sin(radians)));
    }
    // Both ends together take at most 0.8 of the road, so something is left to lay: 50 m keeps at
    // least 10.
    return std::min(
        {corner + kerbRadius, LONGEST_SETBACK, stretches[mouth.road].TotalLength() * LARGEST_SETBACK_SHARE});
}

RoadLayout::Line LayRoad(const MeasuredStretch& stretch, float from, float to, std::vector<RoadLayout::Point>& points) {
    RoadLayout::Line road;
    // The spacing gives way to a whole number of curves: 50 m makes 4 of 12.5 m, and a very short
    // road still gets one.
    const int curves = std::max(RoundToInt((to - from) / POINT_SPACING), 1);
    for (int i = 0; i <= curves; ++i) {
        const RoadLayout::Point point = stretch.At(Mix(from, to, static_cast<float>(i) / static_cast<float>(curves)));
        if (i > 0)
            road.curves.push_back(
                ArcBetween(points.back().position, points.back().forward, point.position, point.forward));
        road.points.push_back(static_cast<int>(points.size()));
        points.push_back(point);
    }
    return road;
}

}  // namespace

RoadLayout::RoadLayout(const RoadGraph& graph) : junctions(FindJunctions(graph)) {
    std::vector<MeasuredStretch> stretches;
    for (const RoadGraph::Stretch& stretch : graph.stretches) stretches.emplace_back(graph, stretch);

    std::vector<std::array<float, 2>> setbacks(stretches.size());
    for (const std::vector<Mouth>& junction : junctions) {
        for (const Mouth& mouth : junction)
            setbacks[mouth.road][mouth.isAtStart ? 0 : 1] = Setback(mouth, junction, stretches, graph.kerbRadius);
    }
    for (size_t i = 0; i < stretches.size(); ++i)
        roads.push_back(LayRoad(stretches[i], setbacks[i][0], stretches[i].TotalLength() - setbacks[i][1], points));

    for (const std::vector<Mouth>& junction : junctions) {
        for (size_t a = 0; a < junction.size(); ++a) {
            // Each pair gets a single turn, from the earlier mouth to the later; four mouths make
            // six.
            for (size_t b = a + 1; b < junction.size(); ++b) {
                const int from = PointOf(junction[a]), to = PointOf(junction[b]);
                // The arc ends on its way out of the junction, hence the minus at the second
                // mouth.
                const BezierCubic arc = ArcBetween(points[from].position, InwardsAt(junction[a]), points[to].position,
                                                   -InwardsAt(junction[b]));
                turns.push_back({{from, to}, {arc}});
            }
        }
    }
}

int RoadLayout::PointOf(Mouth mouth) const {
    return mouth.isAtStart ? roads[mouth.road].points.front() : roads[mouth.road].points.back();
}

Vec3 RoadLayout::InwardsAt(Mouth mouth) const {
    return points[PointOf(mouth)].forward * (mouth.isAtStart ? -1.f : 1.f);
}

BezierCubic ArcBetween(Vec3 from, Vec3 fromDirection, Vec3 to, Vec3 toDirection) {
    // The handle length of a cubic that follows a circle's arc, from its chord and the angle it
    // turns through. Straight on it is a third of the distance, for a right angle about 0.39 of
    // it. A quarter of at most 180 degrees keeps the cosine well above zero.
    const float reach = Distance(from, to) / (3 * Square(std::cos(Angle(fromDirection, toDirection) * DEG_TO_RAD / 4)));
    return {from, from + fromDirection * reach, to - toDirection * reach, to};
}

}  // namespace vantrel
