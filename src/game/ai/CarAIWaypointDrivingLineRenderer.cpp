/*
 * Draws the racing line around a driver's current waypoint and colours it by how the car's speed
 * compares with the planned one. The points are rebuilt only when the current waypoint changes,
 * but the colours are updated in each frame. PopulateLineRenderer sets the index range that
 * UpdateGradient reads, so it has to run first. The whole line fades in once the mission has
 * started.
 */
#include "game/ai/CarAIWaypointDrivingLineRenderer.h"

#include "engine/render/effects/Ribbon.h"
#include "game/ai/CarAIController.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/common/ColorExtension.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

constexpr int WAYPOINTS_BEHIND = 10, WAYPOINTS_AHEAD = 30;
/// Metres.
constexpr float WIDTH = 1.4f, LIFT = 0.03f, PATTERN_LENGTH = 5;
constexpr Color SAFE{0, 1, 1}, RISKY{1, 0.92156863f, 0.015686275f}, TOO_FAST{1, 0, 0};
/// Times the planned speed.
constexpr float TOO_FAST_FACTOR = 1.3f;
/// Of each channel, in a second.
constexpr float COLOR_RATE = 2;

}  // namespace

REGISTER_TYPE(CarAIWaypointDrivingLineRenderer);

void CarAIWaypointDrivingLineRenderer::Describe(Fields& fields) {
    fields("controller", controller);
    fields("maxAlpha", maxAlpha);
}

void CarAIWaypointDrivingLineRenderer::OnEnable() {
    Listen(MissionManager::onMissionStarted, [this] { Start(FadeIn()); });
}

void CarAIWaypointDrivingLineRenderer::OnStart() {
    // The route has to be on the same node, as OnFrame uses it without a check.
    _ws = Get<CarAIWaypointSystem>();
    GetNode().SetLocalRotation(FromEuler(90, 0, 0));
    _lineRenderer = GetNode().Add<Ribbon>();
    _lineRenderer->width = WIDTH;
    _lineRenderer->mapping = Ribbon::Mapping::Tile;
    _lineRenderer->facing = Ribbon::Facing::Node;
    _lineRenderer->SetMaterial(Material::Named("DrivingLine"));

    // The start event may have come before this component, so a mission that is already running
    // starts the fade here. `_alpha` only rises, so a second fade does no harm.
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (manager && manager->currentMission && manager->currentMission->IsStarted()) Start(FadeIn());
}

Routine CarAIWaypointDrivingLineRenderer::FadeIn() {
    while (_alpha < 1) {
        co_await NextFrame();
        _alpha = MoveTowards(_alpha, 1.f, Time::Delta());
    }
}

void CarAIWaypointDrivingLineRenderer::OnFrame() {
    const CarAIWaypoint* current = controller ? controller->waypointRacelineCurrent() : nullptr;
    // The controller's index is looked up in this node's route before it is used to reach into the
    // waypoints.
    if (!current || !_ws->GetWaypoint(current->index)) return;
    if (std::exchange(_currentIndex, current->index) != current->index) PopulateLineRenderer();
    UpdateGradient();
}

void CarAIWaypointDrivingLineRenderer::PopulateLineRenderer() {
    // Cut off at both ends of the route: at index 4 the line begins at 0 and, if the route is long
    // enough, ends at 34.
    _firstIndex = std::max(_currentIndex - WAYPOINTS_BEHIND, 0);
    _lastIndex = std::min(_currentIndex + WAYPOINTS_AHEAD, _ws->waypoints.back().index);
    _lineRenderer->points.clear();
    for (int i = _firstIndex; i <= _lastIndex; ++i)
        _lineRenderer->points.push_back(_ws->waypoints[i].racelinePosition + UP * LIFT);

    // The pattern stays put on the road while the line moves on.
    const float start = _ws->waypoints[_firstIndex].racelineDistanceFromStart;
    // The offset is the distance from the start in pattern lengths: a first point at 12 m gives
    // 2.4.
    _lineRenderer->overrides.Set(Material::MAIN_TILING, Vec4(1 / PATTERN_LENGTH, 1, start / PATTERN_LENGTH, 0));
}

Color CarAIWaypointDrivingLineRenderer::ColorAt(int key, int index) {
    CarPhysics& car = *controller->car();
    // Each colour stop has its own stored plan, because it asks about another waypoint than the
    // next stop. The car's full grip is used here, unlike a driver's reduced share.
    const float planned =
        _planned[key].AtRaceline(*_ws, index, car.GetMaxLateralAcceleration(), car.GetMaxBrakeAcceleration());
    // With 20 m/s planned it is 0 at 20, 0.5 at 23, which is plain RISKY, and 1 at 26.
    const float danger =
        1 - InverseLerp(planned * TOO_FAST_FACTOR, planned, car.GetStats().speedometer.speedUnitsPerSecond);
    return danger <= 0.5f ? Lerp(SAFE, RISKY, 2 * danger) : Lerp(RISKY, TOO_FAST, 2 * danger - 1);
}

void CarAIWaypointDrivingLineRenderer::UpdateGradient() {
    _lineRenderer->gradient.stops.clear();
    for (int key = 0; key < KEY_COUNT; ++key) {
        const float time = static_cast<float>(key) / (KEY_COUNT - 1);
        const int index = RoundToInt(Mix(static_cast<float>(_firstIndex), static_cast<float>(_lastIndex), time));
        // The last colour is kept for each stop, so that it changes gradually, with a channel
        // going from 0 to 1 in half a second.
        _lastColors[key] =
            ColorExtension::MoveTowards(_lastColors[key], ColorAt(key, index), COLOR_RATE * Time::Delta());
        // Behind the car the line fades towards its tail: with the first index 10 and the current
        // one 20, waypoint 15 gets 5/11 and waypoint 10 nothing.
        const float fade = index < _currentIndex ? static_cast<float>(index - _firstIndex) /
                                                       static_cast<float>(_currentIndex - _firstIndex + 1)
                                                 : 1;
        _lineRenderer->gradient.stops.push_back({time, _lastColors[key].WithAlpha(fade * _alpha * maxAlpha)});
    }
}

}  // namespace vantrel
