#include "game/missions/data/MissionConfig.h"

#include "engine/data/Fields.h"

namespace vantrel {

void MissionConfig::Race::Describe(Fields& fields) {
    fields("checkpoints", checkpoints);
}

void MissionConfig::Describe(Fields& fields) {
    fields("missionType", missionType);
    fields("race", race);
}

}  // namespace vantrel
