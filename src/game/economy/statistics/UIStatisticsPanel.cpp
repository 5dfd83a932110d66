/*
 * Gathers the player's figures from several save records into a StatisticsValue and writes them,
 * formatted, into the rows of a panel. UIStatisticsPanel::Refresh drives both halves: it fills a
 * new value, then sets the text of the rows. It runs on enable, on start and just before the panel
 * appears, so no figures are kept between refreshes. Requests to open arrive through a static
 * event, and ShowPanel announces only real changes of visibility.
 */
#include "game/economy/statistics/UIStatisticsPanel.h"

#include "engine/core/Format.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/app/TimeSessionManager.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/common/SaturatingAdd.h"
#include "game/common/Units.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/economy/SaveAchievement.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/save/player/SavePlayer.h"
#include "game/world/side_missions/SideMissionData.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {

REGISTER_TYPE(UIStatisticsRow);
REGISTER_TYPE(UIStatisticsPanel);

namespace {

/// The field of each skill's row, kept for as long as the names of fields must live.
const std::vector<std::pair<CarSkillType, std::string>>& SkillRowFields() {
    // Built once, on the first call. An entry named Drift would give the field rowSkillDrift, so
    // renaming an enum entry also renames the field that the scene has to supply.
    static const std::vector<std::pair<CarSkillType, std::string>> fields = [] {
        std::vector<std::pair<CarSkillType, std::string>> named;
        for (const EnumNames::Entry& entry : EnumNames::Of<CarSkillType>().Entries()) {
            const auto type = static_cast<CarSkillType>(entry.value);
            if (type != CarSkillType::None) named.emplace_back(type, "rowSkill" + entry.name);
        }
        return named;
    }();
    return fields;
}

}  // namespace

// Can be called again on the same value: the sums start from zero and the skill counts are
// cleared. PlayerLevelManager must already exist, while the session timer may be absent.
void StatisticsValue::Refresh() {
    collectedStars = StageInventory::instance().GetStagesCollectedStars();
    const std::shared_ptr<SavePlayer> player = SavePlayer::Load(PrivateCopy);
    // The record is credited only when it is saved, so the time since then is added here.
    playedTime = player->playedTime;
    if (const Ref<TimeSessionManager> timer = TimeSessionManager::instance)
        playedTime += timer->timeSinceLastCheckpoint();
    maxSkillScore = player->bestSkillScore;
    skillScoreAccum = player->totalSkillScoreEarned;
    playerLevel = PlayerLevelManager::instance->GetCurrentLevel().levelNumber;

    distanceAccumUnits = 0;
    numCarsOwned = 0;
    for (const auto& car : CarInventory::instance().bodyworks->bodyworks) {
        const std::shared_ptr<SaveCarConfig> record = SaveCarConfig::Load(car->ident, false, PrivateCopy);
        // A negative distance counts as zero, so it cannot lower the total: 1200, -5 and 300 give
        // 1500. Cars that are not owned add their distance too.
        distanceAccumUnits += std::max(record->distanceTravelled, 0.f);
        numCarsOwned += record->purchased ? 1 : 0;
    }

    const std::shared_ptr<SaveAchievement> achievements = SaveAchievement::Load(PrivateCopy);
    maxSpeedUnitsPerSecond = achievements->maxSpeedUnitsPerSecond;
    maxJumpDistanceUnits = achievements->maxJumpDistanceUnits;
    jumpDistanceAccumUnits = achievements->jumpDistanceAccumUnits;
    maxDriftDistanceUnits = achievements->maxDriftDistanceUnits;
    driftDistanceAccumUnits = achievements->driftDistanceAccumUnits;
    skillsCount.clear();
    for (const EnumNames::Entry& entry : EnumNames::Of<CarSkillType>().Entries()) {
        const auto type = static_cast<CarSkillType>(entry.value);
        // None is counted along with the rest, but SkillRowFields leaves it out, so no row shows
        // it.
        skillsCount[type] = achievements->GetSkillScoreTotalCount(type);
    }
}

void UIStatisticsRow::Describe(Fields& fields) {
    fields("textDescription", textDescription);
    fields("textValue", textValue, Required);
}

void UIStatisticsPanel::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("rowCollectedStars", rowCollectedStars, Required);
    fields("rowPlayedTime", rowPlayedTime, Required);
    fields("rowPlayerLevel", rowPlayerLevel, Required);
    fields("rowDistanceAccum", rowDistanceAccum, Required);
    fields("rowNumCarsOwned", rowNumCarsOwned, Required);
    fields("rowMaxSpeed", rowMaxSpeed, Required);
    fields("rowMaxJumpDistance", rowMaxJumpDistance, Required);
    fields("rowJumpDistanceAccum", rowJumpDistanceAccum, Required);
    fields("rowMaxVerticalJumpDistance", rowMaxVerticalJumpDistance, Required);
    fields("rowMaxDriftDistance", rowMaxDriftDistance, Required);
    fields("rowDriftDistanceAccum", rowDriftDistanceAccum, Required);
    fields("rowMaxSkillScore", rowMaxSkillScore, Required);
    fields("rowSkillScoreAccum", rowSkillScoreAccum, Required);
    // Indexing creates the map entry that the field then refers to. References into a std::map
    // stay valid while further entries are added, so the earlier fields are not disturbed.
    for (const auto& [type, name] : SkillRowFields()) fields(name, skillRows[type], Required);
    fields.Method("OnCloseButtonPressed", this, &UIStatisticsPanel::OnCloseButtonPressed);
    fields.Method("OnShowButtonPressed", this, &UIStatisticsPanel::OnShowButtonPressed);
}

void UIStatisticsPanel::OnEnable() {
    // The event is static, so the button that asks for the panel needs no reference to it.
    Listen(onShowStatisticsRequested, [this] { ShowPanel(true); });
    Refresh();
}

void UIStatisticsPanel::ShowPanel(bool show) {
    // Leaving early when nothing changes keeps onEnabled and onDisabled to one call per real
    // change.
    if (show == root->IsActiveSelf()) return;
    // Filled before root becomes active, so the player does not see the figures of the last visit.
    if (show) Refresh();
    root->SetActive(show);
    show ? onEnabled() : onDisabled();
}

std::string UIStatisticsPanel::FormatPlayedTime(float seconds) {
    // Fractions are cut off and negative times become 0h 0m. 7384.9 s becomes 7384, which is 2
    // hours with 184 s left over, or 3 whole minutes: 2h 3m. Hours do not wrap into days, so 90000
    // s reads 25h 0m.
    const int64_t whole = static_cast<int64_t>(std::max(seconds, 0.f));
    return Format::Text("{0}h {1}m", whole / 3600, whole % 3600 / 60);
}

float UIStatisticsPanel::GetMaxVerticalJumpDistance() {
    // Goes through the vertical jumps of every stage in the inventory and keeps the highest saved
    // score, or 0 when none has been saved.
    const std::shared_ptr<SaveSideMission> record = SaveSideMission::Load(PrivateCopy);
    float best = 0;
    for (const auto& stage : StageInventory::instance().stages) {
        for (const auto& sideMission : stage->GetSideMissionsWithType(SideMissionType::VerticalJump)) {
            // Asked first because GetOrCreateSideMission would otherwise add an entry for a jump
            // that has no record.
            if (record->ExistsSideMission(sideMission->ident))
                best = std::max(best, record->GetOrCreateSideMission(sideMission->ident)->bestScore);
        }
    }
    return best;
}

void UIStatisticsPanel::Refresh() {
    StatisticsValue value;
    value.Refresh();
    const auto count = [](const Ref<UIStatisticsRow>& row, int number) {
        row->textValue->SetText(Format::Number(number, "N0"));
    };
    // For totals: converts metres to the larger unit of the player's system and keeps one decimal.
    const auto large = [](const Ref<UIStatisticsRow>& row, float metres) {
        row->textValue->SetText(
            Format::Text("{0:F1} {1}", UnitsDistance::GetDefaultLarge(metres), UnitsDistance::GetDefaultSymbolLarge()));
    };
    // For single jumps and drifts: the smaller unit, rounded to whole numbers.
    const auto small = [](const Ref<UIStatisticsRow>& row, float metres) {
        row->textValue->SetText(
            Format::Text("{0:F0} {1}", UnitsDistance::GetDefault(metres), UnitsDistance::GetDefaultSymbol()));
    };
    count(rowCollectedStars, value.collectedStars);
    rowPlayedTime->textValue->SetText(FormatPlayedTime(value.playedTime));
    count(rowPlayerLevel, value.playerLevel);
    large(rowDistanceAccum, value.distanceAccumUnits);
    count(rowNumCarsOwned, value.numCarsOwned);
    rowMaxSpeed->textValue->SetText(Format::Text("{0:F0} {1}", UnitsSpeed::GetDefault(value.maxSpeedUnitsPerSecond),
                                                 UnitsSpeed::GetDefaultSymbol()));
    small(rowMaxJumpDistance, value.maxJumpDistanceUnits);
    large(rowJumpDistanceAccum, value.jumpDistanceAccumUnits);
    small(rowMaxVerticalJumpDistance, GetMaxVerticalJumpDistance());
    small(rowMaxDriftDistance, value.maxDriftDistanceUnits);
    large(rowDriftDistanceAccum, value.driftDistanceAccumUnits);
    count(rowMaxSkillScore, value.maxSkillScore);
    count(rowSkillScoreAccum, value.skillScoreAccum);
    // Describe put a row into this map for each skill but None, and the value holds a count for
    // each of them.
    for (const auto& [type, row] : skillRows) count(row, value.skillsCount[type]);
}

}  // namespace vantrel
