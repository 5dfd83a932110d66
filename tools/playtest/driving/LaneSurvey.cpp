#include "tools/playtest/driving/LaneSurvey.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/world/scenery/StagePropDisabler.h"

namespace vantrel {
namespace {

/// Metres: between rays along a lane and across a road, how far in from the road's edges they keep, and how high above
/// the middle line they start.
constexpr float RAY_STEP = 1, RAY_SPACING = 1.5f, EDGE_ROOM = 0.75f, RAY_HEIGHT = 2.5f;
/// Metres over which the way that the road runs is taken, as the atlas's points lie 4 m apart.
constexpr float HEADING_REACH = 4;
constexpr size_t LISTED_PROBLEMS = 12;

/// How far the last height lies from the line through the two before it.
float Kink(const std::vector<float>& heights) {
    const size_t count = heights.size();
    return count < 3 ? 0 : std::abs(heights[count - 1] - 2 * heights[count - 2] + heights[count - 3]);
}

}  // namespace

void LaneSurvey::Survey(const StageAtlas& atlas) {
    for (const auto& [name, road] : atlas.roads) Survey(name, road);
}

void LaneSurvey::Survey(const std::string& name, const StageAtlas::Road& road) {
    const int across = std::max(FloorToInt((road.width - 2 * EDGE_ROOM) / RAY_SPACING), 0);
    for (int lane = 0; lane <= across; ++lane) {
        const float offset = (static_cast<float>(lane) - static_cast<float>(across) / 2) * RAY_SPACING;
        std::vector<float> heights;
        for (float distance = 0; distance <= road.length; distance += RAY_STEP) {
            const Vec3 ahead =
                Flatten(road.At(distance + HEADING_REACH).position - road.At(distance - HEADING_REACH).position);
            const Vec3 point = road.At(distance).position + Normalize(Cross(UP, ahead)) * offset;
            const std::optional<float> height = Cast(name, point);
            if (!height) {
                heights.clear();
                continue;
            }
            heights.push_back(*height);
            if (const float kink = Kink(heights); kink > KINK_LIMIT)
                Report(kinks, name, point, fmt::format("a kink of {:.2f} m", kink));
        }
    }
}

void LaneSurvey::Print() const {
    fmt::print("lane_rays {}  holes {}  kinks {}  terrain {}  props {}  free_roam_props {}\n", rays, holes, kinks,
               terrain, props, freeRoamProps);
    for (const std::string& problem : problems) fmt::print("  {}\n", problem);
}

std::optional<float> LaneSurvey::Cast(const std::string& road, Vec3 point) {
    ++rays;
    const std::optional<RayHit> hit = Physics::Raycast({point + UP * RAY_HEIGHT, -UP}, 2 * RAY_HEIGHT);
    if (!hit) {
        Report(holes, road, point, "a hole");
        return std::nullopt;
    }
    const Node& struck = hit->collider->GetNode();
    if (struck.Layer() == Layers::Index("Road")) return hit->point.y;
    if (struck.InParents<StagePropDisabler>()) {
        ++freeRoamProps;
        return std::nullopt;
    }
    if (struck.Layer() == Layers::Index("Terrain")) {
        Report(terrain, road, point, "the terrain");
    } else {
        Report(props, road, point, fmt::format("\"{}\" on the layer {}", struck.Name(), Layers::Name(struck.Layer())));
    }
    return std::nullopt;
}

void LaneSurvey::Report(int& count, const std::string& road, Vec3 point, const std::string& what) {
    ++count;
    if (problems.size() < LISTED_PROBLEMS) {
        problems.push_back(fmt::format("{} on {} at ({:.1f}, {:.2f}, {:.1f})", what, road, point.x, point.y, point.z));
    }
}

}  // namespace vantrel
