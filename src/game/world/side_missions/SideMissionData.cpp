#include "game/world/side_missions/SideMissionData.h"

#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(SideMissionData);

void SideMissionData::Describe(Fields& fields) {
    fields("ident", ident, Required);
    // In an asset's file "type" names the class.
    fields("kind", type);
}

}  // namespace vantrel
