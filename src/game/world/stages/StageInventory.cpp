/*
 * Searches the list of stages that comes from the assets catalogue. Both lookups filter the whole
 * list and take the front of what is left, and the star total adds up what each stage reports.
 */
#include "game/world/stages/StageInventory.h"

#include "engine/content/Assets.h"
#include "game/world/side_missions/SideMissionData.h"

namespace vantrel {

REGISTER_TYPE(StageInventory);

const StageInventory& StageInventory::instance() {
    return Assets::Catalogue<StageInventory>("StageInventory");
}

void StageInventory::Describe(Fields& fields) {
    fields("stages", stages);
}

std::shared_ptr<StageData> StageInventory::GetStageBySceneName(std::string_view sceneName) const {
    const auto found = Where(stages, [&](const StageData& stage) { return stage.stageName == sceneName; });
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<StageData> StageInventory::GetStageContainingSideMission(std::string_view sideMissionIdent) const {
    // A stage fits when its own list of side missions holds the ident.
    const auto found = Where(
        stages, [&](const StageData& stage) { return FindByIdent(stage.sideMissions, sideMissionIdent) != nullptr; });
    return found.empty() ? nullptr : found.front();
}

int StageInventory::GetStagesCollectedStars() const {
    int stars = 0;
    // An empty entry in the list counts as 0 stars and is not dereferenced.
    for (const std::shared_ptr<StageData>& stage : stages) stars += stage ? stage->GetCollectedStars() : 0;
    return stars;
}

}  // namespace vantrel
