#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// On the player's car, switches on the driving kinds below it that today's missions need.
class CarDailyMissionHandler : public Component {
public:
    void RefreshMissions();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnMissionInitialized();

    Ref<CarPhysics> _car;
    bool _isPlayers = false;
};

/// Runs the enabling test of the kinds below it again after each new set: those that work outside a race.
class DailyMissionEnablerOnRefresh : public Component {
private:
    void OnEnable() override;
};

}  // namespace vantrel
