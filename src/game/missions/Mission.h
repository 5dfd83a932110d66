#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// How one car is doing.
struct MissionResult {
    Ref<CarPhysics> car;
    int position = 0;    ///< 1 is the leader.
    float progress = 0;  ///< The share of the route that is done.
    float time = 0;      ///< Seconds since the start.
    int score = 0;
};

/// The rules of one kind of mission.
class Mission : public Component {
public:
    virtual bool IsStarted() const = 0;
    virtual bool IsTrafficAllowed() const = 0;
    /// Null for a car that takes no part.
    virtual std::shared_ptr<MissionResult> GetResult(CarPhysics& car) = 0;
    /// The best first.
    virtual std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() = 0;
};

}  // namespace vantrel
