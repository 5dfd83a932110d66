/*
 * Turns a road graph into waypoints, curves and stretches under one node. `OnCreate` makes the two
 * parent nodes and then, if there is a graph, `AddRoads` lays it out, creates all the waypoints
 * and strings them into stretches through `AddStretch`. Roads also get their lanes and a racing
 * line, while turns do without. `OnStart` later fills the sample caches of the stretches.
 */
#include "game/road/WaypointSystem.h"

#include "game/road/Waypoint.h"
#include "game/road/WaypointBezier.h"
#include "game/road/WaypointContainer.h"
#include "game/road/graph/Raceline.h"
#include "game/road/navigation/WaypointContainerRenderer.h"

namespace vantrel {
namespace {

constexpr int LENGTH_SAMPLES = 10;

void SetRacelines(WaypointContainer& container, const std::vector<BezierCubic>& curves) {
    for (const BezierCubic& curve : curves) {
        const float length = curve.GetLength(LENGTH_SAMPLES);
        // Appends, so both lists are expected to be empty. No curves leave them so, and the
        // stretch then uses the middle of the road.
        container.raceline.push_back({curve, length});
        container.racelineReverse.push_back({{curve.p3, curve.p2, curve.p1, curve.p0}, length});
    }
    // Each curve was turned round on its own; the list has to be turned as well, so that A, B, C
    // becomes C, B, A and the ends join up.
    std::ranges::reverse(container.racelineReverse);
}

}  // namespace

REGISTER_TYPE(WaypointSystem);

WaypointSystem& WaypointSystem::CreateSystem() {
    return Node::Create("WaypointSystem").Add<WaypointSystem>();
}

void WaypointSystem::Describe(Fields& fields) {
    fields("graph", graph);
    fields("rootWaypoints", rootWaypoints);
    fields("rootContainers", rootContainers);
    fields("waypoints", waypoints);
    fields("containers", containers);
}

void WaypointSystem::OnCreate() {
    instance = this;
    // A root that is already set is kept. Both must exist before `AddRoads`, whose waypoints and
    // containers are created beneath them.
    if (!rootWaypoints) rootWaypoints = Node::Create("Waypoints", GetNode());
    if (!rootContainers) rootContainers = Node::Create("Containers", GetNode());
    if (graph) AddRoads();
}

void WaypointSystem::OnStart() {
    // Asking for one direction builds both.
    for (const Ref<WaypointContainer>& container : containers) container->GetInterpolations(false);
}

void WaypointSystem::AddRoads() {
    const RoadLayout layout(*graph);
    // The layout counts its points from 0, while `waypoints` may already hold others. With 5 there
    // before, point 2 of the layout is waypoint 7.
    const size_t firstWaypoint = waypoints.size();
    for (const RoadLayout::Point& point : layout.points) {
        Waypoint& waypoint = CreateWaypoint();
        waypoint.GetNode().SetPose(point.position, LookRotation(point.forward));
        waypoint.width = point.width;
    }

    for (size_t i = 0; i < layout.roads.size(); ++i) {
        WaypointContainer& road = AddStretch(layout.roads[i], firstWaypoint);
        // The roads of the layout are matched to the stretches of the graph by index, so the two
        // have to be in the same order.
        road.isOneWay = graph->stretches[i].isOneWay;
        road.numLanes = graph->stretches[i].numLanes;
        SetRacelines(road, FitRaceline(layout, layout.roads[i]));
    }
    for (const RoadLayout::Line& turn : layout.turns) AddStretch(turn, firstWaypoint).isOneWay = false;
}

WaypointContainer& WaypointSystem::AddStretch(const RoadLayout::Line& line, size_t firstWaypoint) {
    WaypointContainer& container = CreateContainer();
    for (const int point : line.points) {
        container.waypoints.push_back(waypoints[firstWaypoint + point]);
        // Waypoints are shared between the stretches that meet at them, so each one collects a
        // list of its containers.
        container.waypoints.back()->containers.emplace_back(container);
    }
    for (size_t i = 0; i < line.curves.size(); ++i) {
        auto& bezier = WaypointBezier::CreateCurveWithWaypoints(*container.waypoints[i], *container.waypoints[i + 1]);
        bezier.GetNode().SetParent(container.GetNode());
        bezier.container = container;
        // Sets the control points and measures the curve. The sum in `UpdateLength` below relies
        // on that.
        bezier.BuildCurve(line.curves[i]);
        container.beziers.emplace_back(bezier);
    }
    container.UpdateLength();
    return container;
}

Ref<Waypoint> WaypointSystem::GetNearestWaypoint(Vec3 position) const {
    const auto distance = [&](const Ref<Waypoint>& waypoint) { return LengthSquared(waypoint->position() - position); };
    return waypoints.empty() ? nullptr : *std::ranges::min_element(waypoints, {}, distance);
}

Ref<WaypointContainer> WaypointSystem::FindContainerWithExtremities(const Waypoint& a, const Waypoint& b) const {
    for (const Ref<WaypointContainer>& container : containers) {
        // The order of `a` and `b` does not matter. If several stretches join the same two, the
        // first is returned.
        if (container->AreExtremeties(a, b)) return container;
    }
    return nullptr;
}

WaypointContainer& WaypointSystem::CreateContainer() {
    Node& node = Node::Create(fmt::format("C{}", containers.size()), rootContainers);
    // Comes before the container, which looks for the renderer in its `OnCreate`.
    node.Add<WaypointContainerRenderer>();
    // The reference is to the component, not to the entry of the list, so it still holds when the
    // list grows.
    return *containers.emplace_back(node.Add<WaypointContainer>());
}

Waypoint& WaypointSystem::CreateWaypoint() {
    Node& node = Node::Create(fmt::format("Waypoint{}", waypoints.size()), rootWaypoints);
    return *waypoints.emplace_back(node.Add<Waypoint>());
}

}  // namespace vantrel
