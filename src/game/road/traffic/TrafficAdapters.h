#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class CityTraffic;
class Mission;
class TrafficVehicle;

/// Starts the `PooledTraffic` on its node, which is off until then, around the player of a mission that allows traffic.
class TrafficSystemAutoPlayer : public Component {
public:
    bool enableTrafficCarLights = false;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnMissionInitialized(Mission& mission);
    Routine HandOver();

    bool _isMissionInitialized = false;
    bool _isTrafficAllowedInMission = false;
};

/// Clears the `PooledTraffic` away from a car that has been reset.
class TrafficSystemAvoiderOnResetPlayer : public Component {
private:
    void OnEnable() override;
};

/// Stops its traffic vehicle, with the hazard lights on, when one of the game's cars hits it hard.
class TrafficSystemVehicleCollisionHandler : public Component {
private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<TrafficVehicle> _vehicleComponent;
    bool _blink = false;
    float _dragOrig = 0;
};

/// Starts the `CityTraffic` on its node around the player, in free roam only.
class CityTrafficAutoPlayerTrafficSystem : public Component {
public:
    Ref<Node> carsContainer;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnMissionInitialized();

    Ref<CityTraffic> _system;
};

/// Clears the `CityTraffic` away from a car that has been reset.
class CityTrafficAvoiderOnResetPlayer : public Component {
public:
    Ref<CityTraffic> traffic;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace vantrel
