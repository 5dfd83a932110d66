#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class Template;
class TrafficLanes;
class TrafficVehicle;

/// Keeps vehicles on the lanes around a player, most of them ahead. They come and go only where the main camera cannot
/// see them. It comes in two set-ups, which may share their lanes.
class Traffic : public Component {
public:
    Ref<Node> player;
    Ref<TrafficLanes> lanes;
    std::vector<std::shared_ptr<Template>> templates;  ///< Taken in turn.
    int maxVehicles = 16;
    Vec2 speedLimits{0, 500};  ///< Km/h. Its vehicles appear on the lanes whose limits lie between these.
    /// Metres. They appear within `radius` of the point that lies `lead` ahead of the player.
    float radius = 190, lead = 100;
    float sightDistance = 240;  ///< Metres beyond which a vehicle is too small to notice.
    LayerSet coverLayers;       ///< Of what a vehicle may appear behind.

    void Describe(Fields& fields) override;

    /// Those that are on the road.
    virtual std::vector<Ref<TrafficVehicle>> Vehicles() const = 0;
    virtual void RemoveVehicle(TrafficVehicle& vehicle) = 0;

    /// Whether the roads have been filled, which the first frame with a player does.
    bool IsInitialized() const { return _isInitialized; }
    bool IsInSight(Vec3 position) const;

protected:
    /// From the next template.
    TrafficVehicle& MakeVehicle(Node& parent);

private:
    struct Spot {
        int lane;
        float distance;
        Vec3 position;
    };

    virtual int VehicleCount() const = 0;
    /// An active one, for the caller to set off.
    virtual TrafficVehicle& TakeVehicle() = 0;

    void OnFrame() override;

    void FindSpots();
    Vec3 Focus() const;
    void RemoveStragglers();
    void AddVehicles(int attempts);

    std::vector<Spot> _spots;
    size_t _madeCount = 0;
    float _sinceReview = 0;
    bool _isInitialized = false;
};

/// The traffic of the open road. It makes its vehicles once, and switches them off and on.
class PooledTraffic : public Traffic {
public:
    static inline Ref<PooledTraffic> instance;

    std::vector<Ref<TrafficVehicle>> Vehicles() const override;
    void RemoveVehicle(TrafficVehicle& vehicle) override;
    /// Of all its vehicles, those that are yet to appear too.
    void SetMainLights(bool areOn);

private:
    int VehicleCount() const override { return static_cast<int>(Vehicles().size()); }
    TrafficVehicle& TakeVehicle() override;

    void OnCreate() override { instance = this; }

    std::vector<Ref<TrafficVehicle>> _pool;
    bool _areMainLightsOn = false;
};

/// The further traffic of a town. Its vehicles are the children of `container`, made and destroyed as needed.
class CityTraffic : public Traffic {
public:
    Ref<Node> container;
    int vehicleCount = 0;

    void Describe(Fields& fields) override;

    std::vector<Ref<TrafficVehicle>> Vehicles() const override;
    void RemoveVehicle(TrafficVehicle& vehicle) override;

private:
    int VehicleCount() const override { return vehicleCount; }
    TrafficVehicle& TakeVehicle() override;
};

}  // namespace vantrel
