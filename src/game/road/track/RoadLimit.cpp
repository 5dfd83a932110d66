/*
 * Builds walls along parts of a race's route and switches them on or off as missions are
 * initialized. When its own mission first comes up, it loads the route's points and then builds
 * one wall per limit from them. Later missions only toggle the walls that exist. The points must
 * be loaded before the walls are built, since the shape of each wall is read from them.
 */
#include "game/road/track/RoadLimit.h"

#include "engine/scene/Scenes.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointNavigator.h"

namespace vantrel {

REGISTER_TYPE(RoadLimit);
REGISTER_TYPE(RoadLimitBoundaryConfig);

void RoadLimit::Limit::Describe(Fields& fields) {
    fields("pointIndex", pointIndex);
    fields("length", length);
    fields("startOffset", startOffset);
    fields("midOffset", midOffset);
    fields("endOffset", endOffset);
}

void RoadLimit::Describe(Fields& fields) {
    fields("missionData", missionData);
    fields("boundaryConfig", boundaryConfig);
    fields("limits", limits);
}

void RoadLimit::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &RoadLimit::OnMissionInitialized);
}

void RoadLimit::OnMissionInitialized() {
    const MissionData* loaded =
        MissionDataManager::instance ? MissionDataManager::instance->missionData.get() : nullptr;
    // Missions are matched by their ident, not by pointer. An empty ident matches nothing.
    const bool isOwnMission = loaded && missionData && !loaded->ident.empty() && loaded->ident == missionData->ident;
    if (isOwnMission && createdBoundaries.empty()) {
        LoadPoints();
        BuildBoundary();
    }
    EnableBoundaries(isOwnMission);
}

void RoadLimit::EnableBoundaries(bool enable) {
    for (const Ref<BoundaryWall>& wall : createdBoundaries) wall->GetNode().SetActive(enable);
}

void RoadLimit::LoadPoints() {
    // Cleared first, so each early return leaves no points rather than those of an older route.
    _points.clear();
    if (!missionData || missionData->config.missionType != MissionType::Race) return;
    const Ref<WaypointSystem> system = Scenes::Find<WaypointSystem>();
    if (!system) return;

    WaypointNavigator& navigator = WaypointNavigator::CreatePath(system, missionData->config.race.checkpoints);
    navigator.BuildPath();
    if (navigator.currentPath()) _points = navigator.currentPath()->GetOrderedCachePoints();
    // The navigator serves just for this search, and its node goes once the points have been
    // stored.
    navigator.GetNode().DestroyNow();
}

int RoadLimit::WalkFrom(int index, int way, float distance) const {
    for (int next = index + way; next >= 0 && next < numPointsLoaded(); next += way) {
        // With points 4 m apart and a distance of 10, two steps leave 2 m and the third would
        // overrun, so the walk ends two points away. It also ends at either end of the route.
        distance -= Distance(_points[index].centerPosition, _points[next].centerPosition);
        if (distance < 0) break;
        index = next;
    }
    return index;
}

std::vector<Vec3> RoadLimit::GetPoints(const Limit& limit) const {
    if (limit.pointIndex < 0 || limit.pointIndex >= numPointsLoaded()) return {};
    const int first = WalkFrom(limit.pointIndex, -1, limit.length / 2),
              last = WalkFrom(limit.pointIndex, 1, limit.length / 2);
    // Also keeps the division by `last - first` below from being one by zero.
    if (first == last) return {};

    std::vector<Vec3> foot;
    for (int i = first; i <= last; ++i) {
        // The direction runs from the previous point to the next one; at the ends of the wall the
        // point itself stands in for the missing neighbour.
        const Vec3 along =
            _points[std::min(i + 1, last)].centerPosition - _points[std::max(i - 1, first)].centerPosition;
        // Runs from -1 at the first point through 0 to 1 at the last. Squaring it bends the wall
        // smoothly: with a middle offset of 2 and a start offset of 6, the offset is 3 halfway to
        // the start and 6 at the start.
        const float fromMiddle = 2 * static_cast<float>(i - first) / static_cast<float>(last - first) - 1;
        const float offset =
            Lerp(limit.midOffset, fromMiddle < 0 ? limit.startOffset : limit.endOffset, Square(fromMiddle));
        foot.push_back(_points[i].centerPosition + Normalize(Cross(along, UP)) * offset);
    }
    return foot;
}

void RoadLimit::BuildBoundary() {
    const Ref<BoundaryWallBuilder> builder = Get<BoundaryWallBuilder>();
    if (!boundaryConfig || !builder) return;
    // The list is emptied before the new walls are added, so their numbering starts from 0 again
    // and follows the order of `limits`.
    for (const Ref<BoundaryWall>& wall : std::exchange(createdBoundaries, {})) wall->GetNode().DestroyNow();

    for (const Limit& limit : limits) {
        BoundaryWall& wall = builder->AddWall(
            fmt::format("{}_limit_{}", missionData ? missionData->ident : "", createdBoundaries.size()));
        wall.settings = *boundaryConfig;
        for (const Vec3 point : GetPoints(limit)) wall.AddNode(point);
        wall.Build();
        createdBoundaries.emplace_back(wall);
    }
}

}  // namespace vantrel
