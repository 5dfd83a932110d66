#include "game/road/graph/Raceline.h"

namespace vantrel {
namespace {

/// Metres from the middle of a car to the edge of the road.
constexpr float EDGE_MARGIN = 2.4f;
constexpr int FEWEST_CURVES = 4;
/// At each end these stay in the middle, which also fixes the direction there.
constexpr int PINNED_SECTIONS = 2;
constexpr int ROUNDS = 150;

struct CrossSection {
    Vec3 center;
    Vec3 right;
    float room = 0;  ///< Metres to either side.
    float offset = 0;

    Vec3 Position() const { return center + right * offset; }
};

std::vector<CrossSection> CutSections(const RoadLayout& layout, const RoadLayout::Line& road) {
    std::vector<CrossSection> sections;
    const auto cut = [&](size_t curve, float t) {
        const float width =
            Mix(layout.points[road.points[curve]].width, layout.points[road.points[curve + 1]].width, t);
        sections.push_back({road.curves[curve].GetPoint(t),
                            Normalize(Cross(UP, road.curves[curve].GetFirstDerivative(t))),
                            std::max(width / 2 - EDGE_MARGIN, 0.f)});
    };
    cut(0, 0);
    for (size_t i = 0; i < road.curves.size(); ++i) {
        cut(i, 0.5f);
        cut(i, 1);
    }
    return sections;
}

/// Moves each section to where the curvature changes least, judged by neighbours `stride` sections away.
void Relax(std::vector<CrossSection>& sections, int stride) {
    const int count = static_cast<int>(sections.size());
    for (int i = PINNED_SECTIONS; i < count - PINNED_SECTIONS; ++i) {
        const int step = std::min({stride, i / 2, (count - 1 - i) / 2});
        const auto pair = [&](int distance) {
            return sections[i - distance].Position() + sections[i + distance].Position();
        };
        CrossSection& section = sections[i];
        const Vec3 ideal = (4.f * pair(step) - pair(2 * step)) / 6.f;
        section.offset = Clamp(Dot(ideal - section.center, section.right), -section.room, section.room);
    }
}

}  // namespace

std::vector<BezierCubic> FitRaceline(const RoadLayout& layout, const RoadLayout::Line& road) {
    if (road.curves.size() < FEWEST_CURVES) return {};
    std::vector<CrossSection> sections = CutSections(layout, road);
    for (const int stride : {4, 2, 1}) {
        for (int round = 0; round < ROUNDS; ++round) Relax(sections, stride);
    }

    std::vector<Vec3> points;
    for (size_t i = 0; i < sections.size(); i += 2) points.push_back(sections[i].Position());
    return CurvesThrough(points);
}

}  // namespace vantrel
