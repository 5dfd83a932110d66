#include "game/world/stages/StageData.h"

#include "engine/data/Fields.h"
#include "game/missions/data/MissionData.h"
#include "game/world/side_missions/SideMissionData.h"

namespace vantrel {

REGISTER_TYPE(StageData);

void StageData::Describe(Fields& fields) {
    fields("missions", missions);
    fields("sideMissions", sideMissions);
}

}  // namespace vantrel
