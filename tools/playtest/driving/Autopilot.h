#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CarAIController;
class CarPhysics;

/// Lets a computer driver hold the player's controls. The car keeps the player's handling, so its times are ones that a
/// person can drive. It takes over at the start, and lets go when the run ends.
class Autopilot : public Component {
public:
    /// For the mission that is loaded. Throws `PlayError` in free roam, which has nowhere to go.
    static void Engage();
    /// Along the roads through these places instead.
    static void Engage(std::vector<Vec3> places);
    static void Disengage();

private:
    /// After the driver, whose inputs it may overrule.
    int Order() const override { return 1; }
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    void ShowOff();

    Ref<CarPhysics> _car;
    Ref<CarAIController> _driver;
    bool _showsOff = false;
    float _sinceFlick = 0;  ///< Seconds.
    float _side = 1;
};

}  // namespace vantrel
