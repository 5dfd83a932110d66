/*
 * Draws a stretch as a ribbon and recolours it as the route changes. Line builds the ribbon once
 * and keeps the original positions with the distance walked to each; ColorRange later rebuilds the
 * ribbon's points from these. SetVisited and SetUnvisited do nothing when the wanted state is
 * already shown. Otherwise they call SetColor first, which makes sure that the ribbon exists
 * before they use it directly.
 */
#include "game/road/navigation/WaypointContainerRenderer.h"

#include "engine/render/effects/Ribbon.h"
#include "engine/scene/Layers.h"
#include "game/road/Waypoint.h"
#include "game/road/WaypointContainer.h"

namespace vantrel {
namespace {

constexpr int CAP_VERTICES = 4;
/// Of a segment: the two points between which the colour changes lie this far to either side of the change.
constexpr float SPLIT_SHARE = 0.001f;

}  // namespace

REGISTER_TYPE(WaypointContainerRenderer);

Ribbon& WaypointContainerRenderer::Line() {
    if (_lineRenderer) return *_lineRenderer;
    WaypointContainer& container = *Get<WaypointContainer>();
    for (const WaypointContainerInterpolation& point : container.GetInterpolationsOnFloor(false))
        _positions.push_back(point.centerPosition);
    float walked = 0;
    for (size_t i = 0; i < _positions.size(); ++i) {
        if (i > 0) walked += Distance(_positions[i - 1], _positions[i]);
        _walked.push_back(walked);
    }
    _material = Material::Named("WaypointContainer");
    _materialOnTop = Material::Named("WaypointContainerOnTop");

    GetNode().SetLayer(Layers::Index("MiniMap"));
    GetNode().SetLocalRotation(FromEuler(90, 0, 0));
    auto& line = GetNode().Add<Ribbon>();
    line.facing = Ribbon::Facing::Node;
    line.capVertices = CAP_VERTICES;
    line.SetMaterial(_material);
    line.points = _positions;
    if (!container.waypoints.empty()) {
        line.width = container.firstWaypoint()->width;
        line.endWidth = container.lastWaypoint()->width;
    }
    _lineRenderer = line;
    return line;
}

void WaypointContainerRenderer::SetColor(Color color) {
    Line().gradient.stops = {{0, color}};
}

void WaypointContainerRenderer::SetVisited() {
    if (std::exchange(_status, Status::Visited) == Status::Visited) return;
    SetColor(ColorVisited);
    _lineRenderer->SetMaterial(_material);
}

void WaypointContainerRenderer::SetUnvisited(float fromT, float toT) {
    // Compared with the range last drawn, not last asked for, so small steps add up until they are
    // worth a redraw.
    if (_status == Status::Unvisited && IsClose(fromT, _unvisitedFromT) && IsClose(toT, _unvisitedToT)) return;
    _status = Status::Unvisited;
    _unvisitedFromT = fromT;
    _unvisitedToT = toT;

    SetColor(ColorUnvisited);
    _lineRenderer->SetMaterial(_materialOnTop);
    // A range of the whole stretch needs no split, as SetColor has already given it one colour.
    if (!IsClose(fromT, 0) || !IsClose(toT, 1)) ColorRange(fromT, toT);
}

void WaypointContainerRenderer::ColorRange(float fromT, float toT) {
    if (_positions.empty()) return;
    Ribbon& line = *_lineRenderer;
    // A car may be past the end of its route.
    toT = std::max(fromT, toT);

    const float total = _walked.back();
    line.points.assign(1, _positions[0]);
    for (size_t i = 1; i < _positions.size(); ++i) {
        const Vec3 from = _positions[i - 1], to = _positions[i];
        const float start = _walked[i - 1] / total, end = _walked[i] / total;
        for (const float split : {fromT, toT}) {
            // A split on a joint belongs to the segment that ends there, so it is added once. A
            // segment without length never passes, which keeps InverseLerp from dividing by zero.
            if (split <= start || split > end || split >= 1) continue;
            // With positions at 0, 40 and 100 m, a split at 0.25 lies at 0.625 of the first
            // segment, so points go in at 0.624 and 0.626 of it.
            for (const float side : {-SPLIT_SHARE, SPLIT_SHARE})
                line.points.push_back(Lerp(from, to, InverseLerp(start, end, split) + side));
            if (fromT == toT) break;
        }
        line.points.push_back(to);
    }

    line.gradient.stops.clear();
    // Two stops at the same place make a hard edge. A range from 0.25 to 0.6 gets four stops, one
    // from 0.25 to 1 only the first two.
    if (fromT > 0) line.gradient.stops.push_back({fromT, ColorVisited});
    line.gradient.stops.push_back({fromT, ColorUnvisited});
    if (toT < 1) line.gradient.stops.insert(line.gradient.stops.end(), {{toT, ColorUnvisited}, {toT, ColorVisited}});
}

}  // namespace vantrel
