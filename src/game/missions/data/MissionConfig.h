#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/missions/data/MissionType.h"

namespace vantrel {

class Fields;
class MissionRival;
struct CarConfig;
struct MissionDataMeta;

/// The set-up of a mission. Each run works on a copy, to which the player's car is added.
struct MissionConfig {
    /// A way along the stage's roads.
    struct Race {
        std::vector<Vec3> checkpoints;  ///< The start, the gates, the finish.

        void Describe(Fields& fields);

        Vec3 firstCheckpoint() const { return checkpoints.empty() ? Vec3() : checkpoints.front(); }
        Vec3 lastCheckpoint() const { return checkpoints.empty() ? Vec3() : checkpoints.back(); }
    };

    struct Drag {
        DragSize size = DragSize::Small;

        void Describe(Fields& fields);
    };

    struct TimeAttack {
        std::string roadName;  ///< Of one of the stage's `RoadNetworkDynamicRoadSetups`.

        void Describe(Fields& fields);
    };

    using TimeAttackWithCheckpoints = Race;

    struct ReachScore {
        int time = 0;  ///< Seconds.
        Vec3 startPosition;
        float startRotationY = 0;  ///< Degrees.

        void Describe(Fields& fields);

        Vec3 GetDirection() const { return FromEuler(0, startRotationY, 0) * FORWARD; }
    };

    struct ReachTargets {
        std::vector<Vec3> targets;  ///< The first is the start.

        void Describe(Fields& fields);
    };

    struct Car {
        float cpuAggressiveness = 1;          ///< 0 to 1.
        std::shared_ptr<MissionRival> rival;  ///< What a file names in place of a whole `config`.
        std::shared_ptr<CarConfig> config;
        bool isPlayer = false;
        Vec3 position;  ///< Of the car's nose.
        Vec3 forward;

        /// The player's selected car, as it is saved.
        static Car CreatePlayer();

        void Describe(Fields& fields);
    };

    MissionType missionType = MissionType::Sandbox;
    // Only the record of that type is read.
    Race race;
    Drag drag;
    TimeAttack timeAttack;
    TimeAttackWithCheckpoints timeAttackWithCheckpoints;
    ReachScore reachScore;
    ReachTargets reachTargets;
    std::vector<Car> cars;  ///< In the order of the grid.

    /// Free roam from the spawn point of the loaded scenes.
    static std::shared_ptr<MissionConfig> CreateDefaultMissionSandbox();

    void Describe(Fields& fields);

    /// Null in an authored set-up.
    const Car* GetPlayerCar() const;
    bool HasOpponents() const;
    /// Null when the inventory lacks the kind.
    const MissionDataMeta* GetMeta() const;
};

}  // namespace vantrel
