#include "game/missions/data/MissionData.h"

#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(MissionData);

void MissionData::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("config", config);
}

}  // namespace vantrel
