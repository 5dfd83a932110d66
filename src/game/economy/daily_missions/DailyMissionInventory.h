#pragma once

#include "engine/data/Object.h"
#include "engine/text/Languages.h"
#include "game/common/Lists.h"
#include "game/save/economy/SaveDailyMission.h"

namespace vantrel {

/// One kind of daily mission.
class DailyMissionData : public Asset {
public:
    std::string ident;
    LocalizedText localizedDescription;  ///< With a place for each target.

    void Describe(Fields& fields) override;

    std::string GetLocalizedDescription(const SaveDailyMission::Progress& progress) const;
};

class DailyMissionInventory : public Asset {
public:
    Entries<DailyMissionData> missions;

    static const DailyMissionInventory& instance();

    void Describe(Fields& fields) override { fields("missions", missions); }

    std::shared_ptr<DailyMissionData> GetDailyMission(std::string_view ident) const {
        return FindByIdent(missions, ident);
    }
};

}  // namespace vantrel
