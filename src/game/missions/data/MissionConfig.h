#pragma once

#include "game/missions/data/MissionType.h"

namespace vantrel {

class Fields;

/// The set-up of a mission.
struct MissionConfig {
    MissionType missionType = MissionType::Sandbox;

    void Describe(Fields& fields);
};

}  // namespace vantrel
