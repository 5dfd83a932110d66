/*
 * Tracks on each frame where the node is on its path and passes that on to the minimap lines.
 * Follow finds the nearest stretch of the path, updates the current index and the time spent
 * astray, and has ColorAhead recolour the lines. OnFrame reads that time on the next frame and
 * rebuilds the path from the present position once it is too long.
 */
#include "game/road/navigation/WaypointNavigatorTarget.h"

#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointContainerRenderer.h"
#include "game/road/navigation/WaypointNavigator.h"

namespace vantrel {
namespace {

void ColorAhead(const WaypointPath& path, float t) {
    for (int i = 0; i < std::ssize(path.navContainers); ++i) {
        const WaypointPathContainer& stretch = path.navContainers[i];
        const Ref<WaypointContainerRenderer>& line = stretch.container->containerRenderer;
        if (!line) continue;
        if (i < path.currentIndex) {
            line->SetVisited();
        } else if (i > path.currentIndex) {
            line->SetUnvisited(stretch.fromT, stretch.toT);
        } else {
            // Only the part still ahead: at 0.6 of a reversed stretch that starts at 0.2, this is
            // 0.2 to 0.6.
            line->SetUnvisited(stretch.reverse ? stretch.fromT : t, stretch.reverse ? t : stretch.toT);
        }
    }
}

}  // namespace

REGISTER_TYPE(WaypointNavigatorTarget);

void WaypointNavigatorTarget::Describe(Fields& fields) {
    fields("navPath", navPath);
    fields("autoPathDistance", autoPathDistance);
    fields("autoPathTime", autoPathTime);
}

void WaypointNavigatorTarget::OnFrame() {
    if (!navPath) return;
    // Done before following, so that a new path is coloured in the same frame.
    if (_elapsedWrongPath > autoPathTime && navPath->checkpoints.size() == 2) {
        navPath->checkpoints[0] = GetNode().Position();
        navPath->BuildPath();
        _elapsedWrongPath = 0;
    }
    if (navPath->currentPath()) Follow(*navPath->currentPath());
}

void WaypointNavigatorTarget::Follow(WaypointPath& path) {
    std::vector<Ref<WaypointContainer>> containers;
    containers.reserve(path.navContainers.size());
    for (const WaypointPathContainer& stretch : path.navContainers) containers.push_back(stretch.container);
    // Flattened because the nearest position has no height either, so a bridge or a slope does not
    // count as distance.
    const Vec3 position = Flatten(GetNode().Position());
    // The car is most often still on the stretch where it was.
    const WaypointNavigator::NearestContainer nearest =
        WaypointNavigator::GetNearestContainer(position, containers, std::max(path.currentIndex, 0));

    // The search through all roads runs only when the car is already too far from the path.
    const bool isAstray =
        Distance(position, nearest.nearestPositionOnFloor) > autoPathDistance && !IsNearestRoadOn(path);
    // One frame back on course starts the count again.
    _elapsedWrongPath = isAstray ? _elapsedWrongPath + Time::Delta() : 0;

    if (nearest.container) path.currentIndex = path.GetIndexOf(*nearest.container);
    ColorAhead(path, nearest.t);
}

// Without a road system or a road there is nothing to be astray on, so the answer is yes.
bool WaypointNavigatorTarget::IsNearestRoadOn(const WaypointPath& path) const {
    if (!WaypointSystem::instance) return true;
    const Ref<WaypointContainer> road =
        WaypointNavigator::GetNearestContainer(GetNode().Position(), WaypointSystem::instance->containers).container;
    return !road || path.Contains(*road);
}

}  // namespace vantrel
