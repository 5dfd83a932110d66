#pragma once

#include "game/road/graph/RoadGraph.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {

class CarPhysics;
class WaypointSystem;

/// Two blocks of roads, 12 m wide, on a plain of asphalt.
///
///     (0, 300) +------+------+ (400, 300)
///              |      |      |                   + (1000, 100)
///              |      |      |                   |
///       (0, 0) +------+------+ (400, 0)          + (1000, 0)
///                     |
///                     + (200, -100)
class RoadTest : public EngineTest {
protected:
    static std::shared_ptr<RoadGraph> Blocks();

    WaypointSystem& LoadRoads();
    /// A computer's, standing on the ground.
    CarPhysics& AddCar(Vec3 position, float yaw = 0);
    CarPhysics& AddPlayer(Vec3 position, float yaw = 0);
    Node& Place(const std::string& templatePath, Vec3 position, float yaw = 0);

    ProvingGround ground{game};
};

}  // namespace vantrel
