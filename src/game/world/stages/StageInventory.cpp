#include "game/world/stages/StageInventory.h"

#include "engine/content/Assets.h"

namespace vantrel {

REGISTER_TYPE(StageInventory);

const StageInventory& StageInventory::instance() {
    return Assets::Catalogue<StageInventory>("StageInventory");
}

void StageInventory::Describe(Fields& fields) {
    fields("stages", stages);
}

}  // namespace vantrel
