/*
 * Loads the table of mission kinds from the catalogue asset `MissionInventory` and finds a kind's
 * entry by searching it from the front.
 */
#include "game/missions/data/MissionInventory.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/data/Fields.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/Sprite.h"

namespace vantrel {

REGISTER_TYPE(MissionInventory);

void MissionDataMeta::Describe(Fields& fields) {
    fields("missionType", missionType);
    fields("icon", icon);
    fields("texture", texture);
    fields("localizedName", localizedName, Required);
}

const MissionInventory& MissionInventory::instance() {
    return Assets::Catalogue<MissionInventory>("MissionInventory");
}

void MissionInventory::Describe(Fields& fields) {
    fields("metas", metas);
}

const MissionDataMeta* MissionInventory::GetMetaWithType(MissionType type) const {
    // The first entry wins when a kind is listed twice. The returned pointer leads into `metas`,
    // so it is good only while that vector is unchanged.
    const auto found = std::ranges::find(metas, type, &MissionDataMeta::missionType);
    return found == metas.end() ? nullptr : &*found;
}

}  // namespace vantrel
