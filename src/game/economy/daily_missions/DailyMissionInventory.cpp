#include "game/economy/daily_missions/DailyMissionInventory.h"

#include "engine/content/Assets.h"

namespace vantrel {

REGISTER_TYPE(DailyMissionData);
REGISTER_TYPE(DailyMissionInventory);

void DailyMissionData::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("localizedDescription", localizedDescription, Required);
}

std::string DailyMissionData::GetLocalizedDescription(const SaveDailyMission::Progress& progress) const {
    std::vector<Format::Argument> targets;
    if (progress.config) targets.assign(progress.config->targets.begin(), progress.config->targets.end());
    return Format::Fill(localizedDescription.Get(), targets);
}

const DailyMissionInventory& DailyMissionInventory::instance() {
    return Assets::Catalogue<DailyMissionInventory>("DailyMissionInventory");
}

}  // namespace vantrel
