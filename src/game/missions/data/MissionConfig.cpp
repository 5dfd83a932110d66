#include "game/missions/data/MissionConfig.h"

#include "engine/data/Fields.h"

namespace vantrel {

void MissionConfig::Describe(Fields& fields) {
    fields("missionType", missionType);
}

}  // namespace vantrel
