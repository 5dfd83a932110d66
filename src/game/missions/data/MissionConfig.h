#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/missions/data/MissionType.h"

namespace vantrel {

class Fields;

/// The set-up of a mission.
struct MissionConfig {
    struct Race {
        std::vector<Vec3> checkpoints;  ///< The start, the gates and the finish.

        void Describe(Fields& fields);
    };

    MissionType missionType = MissionType::Sandbox;
    Race race;

    void Describe(Fields& fields);
};

}  // namespace vantrel
