/*
 * Registers the catalogue and requires its barrier template to be set.
 */
#include "game/world/stages/StageCatalog.h"

namespace vantrel {

REGISTER_TYPE(StageCatalog);

void StageCatalog::Describe(Fields& fields) {
    fields("barrierPrefab", barrierPrefab, Required);
}

}  // namespace vantrel
