#pragma once

#include <memory>
#include <vector>

#include "engine/data/Object.h"
#include "engine/text/Languages.h"
#include "game/missions/data/MissionType.h"

namespace vantrel {

class Sprite;
class Texture;

/// How one kind of mission is presented.
struct MissionDataMeta {
    MissionType missionType = MissionType::Sandbox;
    std::shared_ptr<Sprite> icon;      ///< For panels.
    std::shared_ptr<Texture> texture;  ///< For the marker in the world.
    LocalizedText localizedName;

    void Describe(Fields& fields);
};

class MissionInventory : public Asset {
public:
    std::vector<MissionDataMeta> metas;

    static const MissionInventory& instance();

    void Describe(Fields& fields) override;

    /// Null when the kind is not listed.
    const MissionDataMeta* GetMetaWithType(MissionType type) const;
};

}  // namespace vantrel
