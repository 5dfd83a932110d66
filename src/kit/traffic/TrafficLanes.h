#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "kit/traffic/TrafficFlow.h"

namespace vantrel {

class RigidBody;
class TrafficVehicle;

/// The lanes of a scene and whatever drives on them, whichever `Traffic` put it there. A subclass says where they lie.
class TrafficLanes : public Component {
public:
    /// The lanes are laid out at the first call.
    TrafficFlow& Flow();

    /// The traffic brakes for this car.
    void WatchOutFor(const Ref<RigidBody>& car);
    /// Until it is switched off.
    void Add(TrafficVehicle& vehicle);
    /// Whether no vehicle that has stopped driving stands within that many metres.
    bool IsClearOfWrecks(Vec3 position, float distance) const;

private:
    virtual LaneNetwork BuildNetwork() const = 0;

    void OnPhysicsStep() override;

    std::optional<TrafficFlow> _flow;
    std::vector<Ref<RigidBody>> _cars;
    std::vector<Ref<TrafficVehicle>> _vehicles;
    std::vector<TrafficObstacle> _obstacles;
};

}  // namespace vantrel
