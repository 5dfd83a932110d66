#pragma once

#include "game/world/stages/StageData.h"

namespace vantrel {

class StageInventory : public Asset {
public:
    Entries<StageData> stages;

    static const StageInventory& instance();

    void Describe(Fields& fields) override;

    /// These two give the first that fits, or null.
    std::shared_ptr<StageData> GetStageBySceneName(std::string_view sceneName) const;
    std::shared_ptr<StageData> GetStageContainingSideMission(std::string_view sideMissionIdent) const;
    /// The player's stars in all.
    int GetStagesCollectedStars() const;
};

}  // namespace vantrel
