#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ai/CarAIWaypointSystem.h"

namespace vantrel {

class CarAIController;
class Ribbon;

/// Draws the racing line of the route on the same node ahead of a car: cyan where its speed suits what comes, through
/// yellow to red where it is too fast.
class CarAIWaypointDrivingLineRenderer : public Component {
public:
    Ref<CarAIController> controller;  ///< The one that tracks the car.
    float maxAlpha = 0.4f;

    CarAIWaypointDrivingLineRenderer() { _lastColors.fill(Color::WHITE); }

    void Describe(Fields& fields) override;

private:
    static constexpr int KEY_COUNT = 8;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    Routine FadeIn();
    void PopulateLineRenderer();
    void UpdateGradient();
    Color ColorAt(int key, int index);

    Ref<CarAIWaypointSystem> _ws;
    Ref<Ribbon> _lineRenderer;
    int _currentIndex = -1, _firstIndex = 0, _lastIndex = 0;
    float _alpha = 0;
    std::array<Color, KEY_COUNT> _lastColors;
    /// A key keeps its waypoint until the car reaches the next one.
    std::array<CarAIPlannedSpeed, KEY_COUNT> _planned;
};

}  // namespace vantrel
